#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "canvas/surface.h"
#include "figures/figure_table.h"
#include "raster/raster_line.h"
#include "raster/raster_polyline.h"

namespace trevanos {

// A square of side × side pixels, each set or not: the figure as the box
// counter sees it. Kept a column after another: the carpet is painted in
// vertical lines, which then fill runs of bytes in a row.
class BoxMask {
public:
    explicit BoxMask(int side);

    int side() const { return side_; }
    bool at(int x, int y) const { return cells_[index(x, y)] != 0; }
    void set(int x, int y, bool on) { cells_[index(x, y)] = on ? 1 : 0; }
    // The column x, its pixels from the top down.
    const std::uint8_t* column(int x) const { return cells_.data() + index(x, 0); }
    // Sets or clears the pixels from..to of column x, both inside the mask.
    void fillColumn(int x, int from, int to, bool on)
    {
        std::fill(cells_.begin() + static_cast<std::ptrdiff_t>(index(x, from)),
                  cells_.begin() + static_cast<std::ptrdiff_t>(index(x, to)) + 1, on ? 1 : 0);
    }
    std::int64_t count() const;

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(side_) + static_cast<std::size_t>(y);
    }
    int side_;
    std::vector<std::uint8_t> cells_;
};

// Where the twips of a figure fall in a mask: the square around the pen's
// strokes, its larger side across the whole mask.
struct MaskFrame {
    double left = 0;
    double top = 0;
    double pixelsPerTwip = 1;
};

// Draws the strokes in the pen's colour into a mask, by the raster surface's
// pixel rules for a solid one-pixel pen (raster_line.h, raster_polyline.h)
// and its runs of vertical lines: white strokes clear it, as the carpet's
// holes do; frames and grids, in other colours, are left out. So the mask
// holds the figure's pixels on a screen of that scale.
class MaskSurface final : public Surface {
public:
    MaskSurface(BoxMask& mask, MaskFrame frame, Rgb pen = kRed);

    // Draws the run still open; call once the figure is drawn.
    void finish() { endColumnRun(); }

protected:
    void onClear() override { polyline_.end(); }
    void onDot(float x, float y, Ink ink) override;
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    void onColumnRun(const ColumnRun& run) override;
    void onPrint(std::string_view, PrintMode) override {}

private:
    // Whether the ink draws, and if so whether it sets or clears.
    bool draws(Ink ink, bool& on) const;
    double deviceX(float twips) const;
    double deviceY(float twips) const;
    raster::ClipBox box() const { return {0, 0, mask_.side() - 1, mask_.side() - 1}; }
    raster::LineEnds column(int x, raster::Span rows, bool down, bool on);
    void join(float x1, float y1, float x2, float y2, raster::LineEnds ends, bool axis, bool on);

    BoxMask& mask_;
    MaskFrame frame_;
    Rgb pen_;
    raster::Polyline polyline_;
};

// The box around the strokes the figure draws in the pen's colour, in twips;
// with frames, around its frame and grid too.
struct TwipBounds {
    double left;
    double top;
    double right;
    double bottom;
};
TwipBounds penBounds(const Figure& figure, int nivel, bool frames = false);

// A drawing in a mask of side × side, whatever draws it: the square around
// the strokes it draws in the pen's colour across the whole mask, drawn
// twice, once to find that square. scale, if given, receives the mask's
// pixels per twip.
BoxMask maskOf(const std::function<void(Surface&)>& draw, int side, double* scale = nullptr);

// The figure as the window draws it at that level, in a mask of side × side.
BoxMask drawMask(const Figure& figure, int nivel, int side, double* scale = nullptr);

}  // namespace trevanos
