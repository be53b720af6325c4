#include "reference_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "canvas/twips.h"

namespace trevanos::test {

namespace {

std::uint32_t packed(std::uint32_t rgb) { return 0xFF000000u | rgb; }

long long floorOf(double d) { return static_cast<long long>(std::floor(d)); }

// A line along its major axis u, from its lower end; v is the minor axis,
// decided in whole 64ths of a pixel. In major pixel c the line is sampled at
// c + sample.
struct Major {
    bool steep;
    double au;
    double av;
    double bu;
    bool reversed;
    double slope;
    double sample;
};

Major majorOf(double ax, double ay, double bx, double by)
{
    const auto sixtyFourths = [](double d) { return floorOf(d * 64); };
    const bool steep = std::llabs(sixtyFourths(bx) - sixtyFourths(ax)) < std::llabs(sixtyFourths(by) - sixtyFourths(ay));
    double au = steep ? ay : ax;
    double av = steep ? ax : ay;
    double bu = steep ? by : bx;
    double bv = steep ? bx : by;
    const bool reversed = bu < au;
    if (reversed) {
        std::swap(au, bu);
        std::swap(av, bv);
    }
    const double slope = bu > au ? (bv - av) / (bu - au) : 0.0;
    return {steep, au, av, bu, reversed, slope, slope > 0 ? 0.5 : 0.0};
}

}  // namespace

ReferenceSurface::ReferenceSurface(const View& view, Rgb background, Rgb foreColor)
    : Surface(foreColor),
      view_(view),
      background_(packed(std::uint32_t{background.r} << 16 | std::uint32_t{background.g} << 8 | background.b)),
      pixels_(static_cast<std::size_t>(view.width) * static_cast<std::size_t>(view.height), background_)
{
    if (view_.penScale == 0)
        view_.penScale = view_.scale;
    gatherColumnRuns();
}

QImage ReferenceSurface::image() const
{
    const_cast<ReferenceSurface*>(this)->endColumnRun();
    QImage image(view_.width, view_.height, QImage::Format_RGB32);
    for (int y = 0; y < view_.height; ++y)
        for (int x = 0; x < view_.width; ++x)
            image.setPixel(x, y, pixels_[static_cast<std::size_t>(y) * view_.width + x]);
    return image;
}

// A millionth of a pixel past the exact place, so that whole pixels stay whole.
double ReferenceSurface::deviceX(double t) const
{
    return (t - view_.originX) * (view_.scale / kTwipsPerPixel) + 1e-6;
}

double ReferenceSurface::deviceY(double t) const
{
    return (t - view_.originY) * (view_.scale / kTwipsPerPixel) + 1e-6;
}

void ReferenceSurface::paint(long long x, long long y, std::uint32_t colour)
{
    if (x >= 0 && y >= 0 && x < view_.width && y < view_.height)
        pixels_[static_cast<std::size_t>(y * view_.width + x)] = colour;
}

// The pixels of a pen's square whose centres lie inside its circle.
void ReferenceSurface::penAt(long long x, long long y, std::uint32_t colour)
{
    const double r = pen_ / 2.0;
    for (int j = 0; j < pen_; ++j)
        for (int i = 0; i < pen_; ++i)
            if ((i + 0.5 - r) * (i + 0.5 - r) + (j + 0.5 - r) * (j + 0.5 - r) <= r * r)
                paint(x + i, y + j, colour);
}

void ReferenceSurface::onClear()
{
    std::fill(pixels_.begin(), pixels_.end(), background_);
    endPolyline();
}

void ReferenceSurface::onDrawWidth(int pixels)
{
    pen_ = pixels <= 1 ? 1 : std::max(1, static_cast<int>(std::lround(pixels * view_.penScale)));
    endPolyline();
}

void ReferenceSurface::onDrawStyle(int) { endPolyline(); }

void ReferenceSurface::onPrint(std::string_view, PrintMode) { endPolyline(); }

void ReferenceSurface::onDot(float x, float y, Ink ink)
{
    const double shift = (pen_ - 1) / 2.0;
    const Pixel at{floorOf(deviceX(x) - shift), floorOf(deviceY(y) - shift)};
    penAt(at.x, at.y, packed(ink.rgb()));
    endPolyline();
    if (pen_ == 1)
        polyline_ = {true, x, y, true, at, false};
}

void ReferenceSurface::onLine(float x1, float y1, float x2, float y2, Ink ink)
{
    const std::uint32_t colour = packed(ink.rgb());
    const double ax = deviceX(x1);
    const double ay = deviceY(y1);
    const double bx = deviceX(x2);
    const double by = deviceY(y2);
    if (drawStyle() == kDotted) {
        endPolyline();
        dottedLine(ax, ay, bx, by, colour);
        return;
    }
    if (pen_ > 1) {
        endPolyline();
        wideLine(ax, ay, bx, by, x1 == x2 || y1 == y2, colour);
        return;
    }
    const Ends ends = thinLine(ax, ay, bx, by, colour);
    const bool axis = x1 == x2 || y1 == y2;
    join(x1, y1, x2, y2, ends, axis && ends.any && !(ends.first == ends.last), {floorOf(ax), floorOf(ay)}, colour);
}

// Twip x fills the pixel that holds it and those before the pixel that holds
// x + 1, across the rows whose centres lie between the ends. Of its lines,
// the first may join the polyline before and the last stays in it; those
// between join nothing and paint only what the twips fill.
void ReferenceSurface::onColumnRun(const ColumnRun& run)
{
    onLine(run.first, run.y1, run.first, run.y2, run.ink);
    onLine(run.last, run.y1, run.last, run.y2, run.ink);
    const double top = std::min(deviceY(run.y1), deviceY(run.y2));
    const double bottom = std::max(deviceY(run.y1), deviceY(run.y2));
    for (float x = run.first; x <= run.last; x += 1.0f) {
        const long long from = floorOf(deviceX(x));
        const long long to = std::max(from, floorOf(deviceX(x + 1.0f)) - 1);
        for (long long u = std::max(from, 0LL); u <= std::min(to, view_.width - 1LL); ++u)
            for (int v = 0; v < view_.height; ++v)
                if (top < v + 0.5 && v + 0.5 <= bottom)
                    paint(u, v, packed(run.ink.rgb()));
    }
}

// Along its major axis a one-pixel line covers the pixels whose centres lie
// past its lower end and up to its upper one; in each it takes the pixel the
// line crosses at the centre when it rises, at the pixel's near edge when it
// falls. Which axis is major is decided in whole 64ths of a pixel. A line of
// no length is the pixel that holds it.
ReferenceSurface::Ends ReferenceSurface::thinLine(double ax, double ay, double bx, double by, std::uint32_t colour)
{
    if (ax == bx && ay == by) {
        const Pixel p{floorOf(ax), floorOf(ay)};
        paint(p.x, p.y, colour);
        return {true, p, p};
    }
    const auto [steep, au, av, bu, reversed, slope, sample] = majorOf(ax, ay, bx, by);
    Ends ends;
    for (long long c = floorOf(au) - 1; c <= floorOf(bu) + 1; ++c) {
        if (!(au < c + 0.5 && c + 0.5 <= bu))
            continue;
        const long long v = floorOf(av + (c + sample - au) * slope);
        const Pixel p = steep ? Pixel{v, c} : Pixel{c, v};
        paint(p.x, p.y, colour);
        if (!ends.any)
            ends.first = p;
        ends.any = true;
        ends.last = p;
    }
    if (reversed)
        std::swap(ends.first, ends.last);
    return ends;
}

// A horizontal or vertical line is the pen swept along it; any other, the
// pixels whose centres lie within half the pen's width of the segment.
void ReferenceSurface::wideLine(double ax, double ay, double bx, double by, bool axis, std::uint32_t colour)
{
    const double shift = (pen_ - 1) / 2.0;
    if (axis) {
        const long long x1 = floorOf(ax - shift), y1 = floorOf(ay - shift);
        const long long x2 = floorOf(bx - shift), y2 = floorOf(by - shift);
        for (long long x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
            for (long long y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
                if (x + pen_ >= 0 && y + pen_ >= 0 && x < view_.width && y < view_.height)
                    penAt(x, y, colour);
        return;
    }
    const double r = pen_ / 2.0;
    const double dx = bx - ax;
    const double dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    for (int y = 0; y < view_.height; ++y) {
        for (int x = 0; x < view_.width; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0);
            const double ex = px - (ax + t * dx);
            const double ey = py - (ay + t * dy);
            if (ex * ex + ey * ey <= r * r)
                paint(x, y, colour);
        }
    }
}

// The pen set down along the line by its top-left pixel, through the pixels a
// line with square ends would take: on for a pen's width of steps, off for as
// long, counted from the line's start.
void ReferenceSurface::dottedLine(double ax, double ay, double bx, double by, std::uint32_t colour)
{
    const double shift = (pen_ - 1) / 2.0;
    ax -= shift;
    ay -= shift;
    bx -= shift;
    by -= shift;
    const auto [steep, au, av, bu, reversed, slope, sample] = majorOf(ax, ay, bx, by);
    const double start = steep ? ay : ax;
    for (long long c = floorOf(au) - 2; c <= floorOf(bu) + 2; ++c) {
        if (!(au - 0.5 < c + 0.5 && c + 0.5 <= bu + 0.5))
            continue;
        const long long step = reversed ? floorOf(start - (c + 0.5)) : floorOf(c + 0.5 - start);
        const long long period = 2LL * pen_;
        if (((step % period) + period) % period >= pen_)
            continue;
        const long long v = floorOf(av + (c + sample - au) * slope);
        penAt(steep ? v : c, steep ? c : v, colour);
    }
}

// A solid one-pixel line from where the last one ended continues its
// polyline. Its first pixel must touch the last one painted: if it does not,
// the pixels between (one per step along the longer way, rounded half away
// from zero) are painted; if two lines that can turn a corner touch only at a
// corner, the pixel where they meet is painted.
void ReferenceSurface::join(float x1, float y1, float x2, float y2, const Ends& line, bool cornerSide, Pixel meeting,
                            std::uint32_t colour)
{
    if (!polyline_.open || x1 != polyline_.x || y1 != polyline_.y)
        polyline_ = {};
    polyline_.open = true;
    polyline_.x = x2;
    polyline_.y = y2;
    if (!line.any) {
        polyline_.corner = false;
        return;
    }
    if (polyline_.painted) {
        const Pixel from = polyline_.last;
        const Pixel to = line.first;
        const long long gapX = to.x - from.x;
        const long long gapY = to.y - from.y;
        const long long steps = std::max(std::llabs(gapX), std::llabs(gapY));
        if (steps > 1) {
            for (long long i = 1; i < steps; ++i)
                paint(from.x + std::llround(static_cast<double>(gapX) * i / steps),
                      from.y + std::llround(static_cast<double>(gapY) * i / steps), colour);
        } else if (std::llabs(gapX) == 1 && std::llabs(gapY) == 1 && cornerSide && polyline_.corner) {
            paint(meeting.x, meeting.y, colour);
        }
    }
    polyline_.painted = true;
    polyline_.last = line.last;
    polyline_.corner = cornerSide;
}

}  // namespace trevanos::test
