#pragma once

#include <vector>

#include "canvas/surface.h"
#include "picture/vector_drawing.h"

namespace trevanos {

// Records the drawing calls as a VectorDrawing for the SVG and PDF writers and
// the printer, compact enough that every level of every figure stays small:
//
// - Lines in one pen, each starting where the last one ended, join into one
//   polyline; a line that goes on straight in the same direction lengthens the
//   last one instead of adding a point (solid pens only, so dots keep their
//   spacing). Polylines in the same pen, one after another, share a group.
// - Vertical solid lines one pixel wide, in one colour over the same span,
//   each one twip right of the last, are the way the figures fill a rectangle;
//   a run of two or more becomes that rectangle. A line at x stands for the
//   twip from x to x + 1, as a twip lies in the pixel it starts, so lines x0 to
//   x1 from y1 to y2 cover x0..x1 + 1 across and y1..y2 down.
// - A line of no length is a dot, as on the screen.
//
// Coordinates are rounded to whole twips. Text is not recorded: the figure
// canvas has none, and a page writes its captions itself.
class VectorSurface final : public Surface {
public:
    explicit VectorSurface(Rgb foreColor = kRojo);

    // Ends the recording and hands over the drawing, its hairline chosen.
    VectorDrawing finish();

protected:
    void onClear() override;
    void onDot(float x, float y, Ink ink) override;
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    void onPrint(std::string_view, PrintMode) override {}

private:
    struct Run {
        int x0 = 0;
        int x1 = 0;
        int yFrom = 0;  // as the first line was drawn, for a run of one
        int yTo = 0;
        Rgb colour;
    };

    VectorGroup& strokeGroup(Rgb colour);
    VectorGroup& fillGroup(Rgb colour);
    void addSegment(TwipPoint from, TwipPoint to, Rgb colour);
    bool extendsRun(int x, int yFrom, int yTo, Rgb colour) const;
    void endRun();

    VectorDrawing drawing_;
    std::vector<float> lengths_;  // of the strokes, for the hairline
    bool inRun_ = false;
    Run run_;
};

}  // namespace trevanos
