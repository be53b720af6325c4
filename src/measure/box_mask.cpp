/*
 * Turns a drawing into the pixel mask the box counter reads. maskOf draws twice. A bounds-only
 * surface first finds the square around the red strokes, which fixes the frame's offset and scale.
 * MaskSurface then maps each dot, line and column run through that frame to device pixels, setting
 * or clearing cells. Axis strokes become column fills, other lines go through raster::walkLine,
 * and each stroke's end pixels pass to the polyline for its corner rules. finish must follow the
 * drawing.
 */
#include "measure/box_mask.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "figures/figure_table.h"

namespace trevanos {

// The size is multiplied in std::size_t so that a large side cannot overflow int. Every cell
// starts cleared.
BoxMask::BoxMask(int side) : side_(side), cells_(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0)
{
}

// set writes only 0 or 1, so this counts exactly the set pixels.
std::int64_t BoxMask::count() const { return std::count(cells_.begin(), cells_.end(), std::uint8_t{1}); }

MaskSurface::MaskSurface(BoxMask& mask, MaskFrame frame, Rgb pen) : Surface(pen), mask_(mask), frame_(frame), pen_(pen)
{
    gatherColumnRuns();
}

bool MaskSurface::draws(Ink ink, bool& on) const
{
    // on is written before the colour test. White returns true with on false and so clears pixels.
    // Any other colour returns false, and nothing is drawn.
    on = ink.colour() == pen_;
    return on || ink.colour() == kWhite;
}

// The raster surface's device coordinates, its nudge included, so that the
// mask takes the pixels the screen takes.
double MaskSurface::deviceX(float twips) const { return (twips - frame_.left) * frame_.pixelsPerTwip + 1e-6; }
double MaskSurface::deviceY(float twips) const { return (twips - frame_.top) * frame_.pixelsPerTwip + 1e-6; }

// Only a horizontal or vertical line at least two pixels long can turn a corner.
void MaskSurface::join(float x1, float y1, float x2, float y2, raster::LineEnds ends, bool axis, bool on)
{
    // A one-pixel axis stroke has equal ends, so it never counts as a corner side.
    const bool cornerSide = axis && (ends.first.x != ends.last.x || ends.first.y != ends.last.y);
    // The pixel of the stroke's start, where it meets the stroke before it.
    const raster::Pixel meeting{raster::pixelOf(deviceX(x1)), raster::pixelOf(deviceY(y1))};
    polyline_.add(x1, y1, x2, y2, ends, cornerSide, meeting, box(), [&](int x, int y) { mask_.set(x, y, on); });
}

// Column x over the rows given, those inside the mask painted; its end pixels
// in the order drawn.
raster::LineEnds MaskSurface::column(int x, raster::Span rows, bool down, bool on)
{
    if (rows.first > rows.last)
        return {};
    // Only the rows inside the mask are painted, but the ends returned keep the unclipped rows.
    // For example, rows −3..5 on a side of 4 paint rows 0..3 and return ends at y −3 and y 5.
    const int from = std::max(rows.first, 0);
    const int to = std::min(rows.last, mask_.side() - 1);
    if (x >= 0 && x < mask_.side() && from <= to)
        mask_.fillColumn(x, from, to, on);
    const raster::Pixel top{x, rows.first};
    const raster::Pixel bottom{x, rows.last};
    return down ? raster::LineEnds{top, bottom} : raster::LineEnds{bottom, top};
}

void MaskSurface::onDot(float x, float y, Ink ink)
{
    bool on = false;
    if (!draws(ink, on))
        return;
    const raster::Pixel at{raster::pixelOf(deviceX(x)), raster::pixelOf(deviceY(y))};
    // A dot off the mask paints nothing, yet it still starts the polyline there.
    if (at.x >= 0 && at.y >= 0 && at.x < mask_.side() && at.y < mask_.side())
        mask_.set(at.x, at.y, on);
    polyline_.startAt(x, y, at);
}

void MaskSurface::onLine(float x1, float y1, float x2, float y2, Ink ink)
{
    bool on = false;
    if (!draws(ink, on))
        return;
    const double ax = deviceX(x1);
    const double ay = deviceY(y1);
    const double bx = deviceX(x2);
    const double by = deviceY(y2);
    raster::LineEnds ends;
    if (x1 == x2 && y1 != y2) {
        ends = column(raster::pixelOf(ax), raster::covered(ay, by, raster::Cap::Flat), ay <= by, on);
    } else if (x1 == x2) {
        // Both ends are the same point, so the stroke is painted as one pixel through column and
        // still yields line ends for join.
        const raster::Pixel at{raster::pixelOf(ax), raster::pixelOf(ay)};
        ends = column(at.x, {at.y, at.y}, true, on);
    } else {
        // Horizontal and slanted lines alike go through walkLine, clipped to box().
        ends = raster::walkLine(ax, ay, bx, by, raster::Cap::Flat, box(), [&](int x, int y) { mask_.set(x, y, on); });
    }
    join(x1, y1, x2, y2, ends, x1 == x2 || y1 == y2, on);
}

void MaskSurface::onColumnRun(const ColumnRun& run)
{
    bool on = false;
    if (!draws(run.ink, on))
        return;
    const double ay = deviceY(run.y1);
    const double by = deviceY(run.y2);
    const raster::Span rows = raster::covered(ay, by, raster::Cap::Flat);
    const bool down = ay <= by;
    // The first and last columns go through join so that the run's edges meet the strokes around
    // them. The columns in between only fill.
    join(run.first, run.y1, run.first, run.y2, column(raster::pixelOf(deviceX(run.first)), rows, down, on), true, on);
    const raster::Span across =
        raster::twipColumns(deviceX(run.first), deviceX(run.last), deviceX(run.last + 1.0f));
    for (int x = std::max(across.first, 0); x <= std::min(across.last, mask_.side() - 1); ++x)
        column(x, rows, down, on);
    join(run.last, run.y1, run.last, run.y2, column(raster::pixelOf(deviceX(run.last)), rows, down, on), true, on);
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
    BoundsSurface bounds(kRed, frames);
    Int16 rumbo = 0;
    drawFigure(figure, bounds, rumbo, nivel);
    return {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

BoxMask maskOf(const std::function<void(Surface&)>& draw, int side, double* scale)
{
    BoundsSurface bounds(kRed, false);
    draw(bounds);
    // The extent is at least one twip, so a drawing of a single point still gives a finite scale.
    const double extent = std::max({bounds.right - bounds.left, bounds.bottom - bounds.top, 1.0});
    // The far edge lands in the last pixel, not beyond it.
    const MaskFrame frame{bounds.left, bounds.top, (side - 1) / extent};
    if (scale)
        *scale = frame.pixelsPerTwip;

    BoxMask mask(side);
    MaskSurface canvas(mask, frame);
    draw(canvas);
    canvas.finish();
    return mask;
}

BoxMask drawMask(const Figure& figure, int nivel, int side, double* scale)
{
    return maskOf(
        [&](Surface& s) {
            // A fresh heading is set on each call, since maskOf draws twice and both passes must
            // trace the same strokes.
            Int16 rumbo = 0;
            drawFigure(figure, s, rumbo, nivel);
        },
        side, scale);
}

}  // namespace trevanos
