#pragma once

#include <string>
#include <vector>

#include "fractal/sheet_page.h"

namespace trevanos {

// A part of a worksheet's page as an SVG drawing in page points, for the
// browser's print view: the PDF's painter's calls written as elements, every
// level's drawing as the SVG file's paths (svgPaths) placed as the painter
// places them. No Qt.
class SheetSvg final : public PageSurface {
public:
    // view is the part of the page the drawing shows; ids keeps its clips'
    // names apart from those of the other drawings of the same document.
    SheetSvg(const PageRect& view, WorksheetGrid grid, PaperTurn turn, std::string ids);

    void line(PagePoint a, PagePoint b, const PagePen& pen) override;
    void rect(const PageRect& r, const PagePen& pen) override;
    void dot(PagePoint p, const PagePen& pen) override;
    void save() override { states_.push_back(states_.back()); }
    void restore() override;
    void clip(const PageRect& r) override;
    void opacity(double o) override { states_.back().opacity = o; }
    void drawing(const PageRect& source, const PageRect& target, const std::function<void(Surface&)>& draw) override;
    PagePoint gridPoint(const PageRect& area, PagePoint wanted) const override;

    // The svg element, sized in points, drawing outside its view too (the
    // mark around a piece reaches over a box's frame).
    std::string document() const;

private:
    struct State {
        double opacity = 1;
        int clip = -1;  // the clip's number, none where -1
    };
    // The opacity and clip of what is drawn now, as attributes.
    std::string state() const;
    int addClip(const PageRect& r);

    PageRect view_;
    WorksheetGrid grid_;
    PaperTurn turn_;
    std::string ids_;
    std::vector<State> states_{State{}};
    std::string defs_;
    std::string body_;
    int clips_ = 0;
};

}  // namespace trevanos
