#include "measure/box_mask.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "figures/figure_table.h"

namespace trevanos {

BoxMask::BoxMask(int side) : side_(side), cells_(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0)
{
}

std::int64_t BoxMask::count() const { return std::count(cells_.begin(), cells_.end(), std::uint8_t{1}); }

MaskSurface::MaskSurface(BoxMask& mask, MaskFrame frame, Rgb pen) : Surface(pen), mask_(mask), frame_(frame), pen_(pen) {}

void MaskSurface::column(int x, int y1, int y2, bool on)
{
    if (x < 0 || x >= mask_.side())
        return;
    const int from = std::max(0, std::min(y1, y2));
    const int to = std::min(mask_.side() - 1, std::max(y1, y2));
    if (from <= to)
        mask_.fillColumn(x, from, to, on);
}

// Every pixel a point of the line passes through, sampled at least once per
// pixel along the longer axis; the carpet's vertical lines go a column at once.
void MaskSurface::onLine(float x1, float y1, float x2, float y2, Ink ink)
{
    const Rgb c = ink.colour();
    const bool on = c == pen_;
    if (!on && !(c == kBlanco))
        return;
    const double s = frame_.pixelsPerTwip;
    const double ax = (x1 - frame_.left) * s;
    const double ay = (y1 - frame_.top) * s;
    const double bx = (x2 - frame_.left) * s;
    const double by = (y2 - frame_.top) * s;
    if (x1 == x2) {
        column(static_cast<int>(std::floor(ax)), static_cast<int>(std::floor(ay)), static_cast<int>(std::floor(by)),
               on);
        return;
    }
    const int steps = static_cast<int>(std::ceil(std::max(std::fabs(bx - ax), std::fabs(by - ay)))) + 1;
    const int side = mask_.side();
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const int x = static_cast<int>(std::floor(ax + (bx - ax) * t));
        const int y = static_cast<int>(std::floor(ay + (by - ay) * t));
        if (static_cast<unsigned>(x) < static_cast<unsigned>(side) && static_cast<unsigned>(y) < static_cast<unsigned>(side))
            mask_.set(x, y, on);
    }
}

namespace {

// The box around the pen's strokes.
class BoundsSurface final : public Surface {
public:
    BoundsSurface(Rgb pen, bool anyColour) : Surface(pen), pen_(pen), anyColour_(anyColour) {}
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

protected:
    void onClear() override {}
    void onDot(float, float, Ink) override {}
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override
    {
        if (!anyColour_ && !(ink.colour() == pen_))
            return;
        left = std::min({left, double{x1}, double{x2}});
        right = std::max({right, double{x1}, double{x2}});
        top = std::min({top, double{y1}, double{y2}});
        bottom = std::max({bottom, double{y1}, double{y2}});
    }
    void onPrint(std::string_view, PrintMode) override {}

private:
    Rgb pen_;
    bool anyColour_;
};

}  // namespace

TwipBounds penBounds(const Figure& figure, int nivel, bool frames)
{
    BoundsSurface bounds(kRojo, frames);
    Int16 rumbo = 0;
    drawFigure(figure, bounds, rumbo, nivel);
    return {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

BoxMask drawMask(const Figure& figure, int nivel, int side, double* scale)
{
    const TwipBounds bounds = penBounds(figure, nivel);
    Int16 rumbo = 0;
    const double extent = std::max({bounds.right - bounds.left, bounds.bottom - bounds.top, 1.0});
    // The far edge lands in the last pixel, not beyond it.
    const MaskFrame frame{bounds.left, bounds.top, (side - 1) / extent};
    if (scale)
        *scale = frame.pixelsPerTwip;

    BoxMask mask(side);
    MaskSurface canvas(mask, frame);
    rumbo = 0;
    drawFigure(figure, canvas, rumbo, nivel);
    return mask;
}

}  // namespace trevanos
