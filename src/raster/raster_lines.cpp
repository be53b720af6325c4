#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "raster/raster_stroke.h"
#include "raster/raster_surface.h"
#include "raster/raster_twips.h"

// The lines of the raster surface, kept in one unit so that the calls of the
// hot path, from the drawing call down to the pixels, can be inlined.
namespace trevanos {

namespace {

// The end pixels of a horizontal or vertical line covering `along`.
raster::LineEnds axisEnds(bool vertical, int across, raster::Span along, bool forward)
{
    if (along.first > along.last)
        return {};
    const auto pixel = [=](int k) { return vertical ? raster::Pixel{across, k} : raster::Pixel{k, across}; };
    return forward ? raster::LineEnds{pixel(along.first), pixel(along.last)}
                   : raster::LineEnds{pixel(along.last), pixel(along.first)};
}

}  // namespace

// Continues the polyline c, which the line's first pixel must touch, with a
// line's end pixels; meeting() gives the pixel of the point where the two
// meet, asked for only at a corner. A polyline that the line does not
// continue has been marked unpainted by the caller.
template <typename Meeting>
void RasterSurface::link(Chain& c, raster::LineEnds line, bool cornerSide, Meeting meeting, std::uint32_t colour)
{
    if (!line.any()) {
        c.corner = false;
        return;
    }
    if (c.painted) {
        const int dx = std::abs(line.first.x - c.last.x);
        const int dy = std::abs(line.first.y - c.last.y);
        if (dx > 1 || dy > 1) {
            bridge(c.last, line.first, colour);
        } else if (dx == 1 && dy == 1 && cornerSide && c.corner) {
            const raster::Pixel at = meeting();
            setPixel(at.x, at.y, colour);
        }
    }
    c.painted = true;
    c.last = line.last;
    c.corner = cornerSide;
}

// The turtle's lines, without a second virtual call.
void RasterSurface::onRelativeLine(float x1, float y1, float, float, float x2, float y2, Ink ink)
{
    RasterSurface::onLine(x1, y1, x2, y2, ink);
}

// The figures' runs of relative lines: most are short solid one-pixel lines
// between whole twips, drawn in shortRun without a call each; the rest as
// single lines.
Surface::Place RasterSurface::onRelativeLines(float x, float y, const Move* moves, int count, Ink ink)
{
    int k = 0;
    while (k < count) {
        if (thinWholeTwips_) {
            const int drawn = shortRun(x, y, moves + k, count - k, packed(ink));
            if (drawn > 0) {
                // Where the run ended, as the sums in floats came out: whole
                // twips well within a float's exact integers.
                k += drawn;
                x = chain_.x;
                y = chain_.y;
                if (k == count)
                    break;
            }
        }
        const Move& m = moves[k];
        const float x2 = x + m.dx;
        const float y2 = y + m.dy;
        RasterSurface::onLine(x, y, x2, y2, ink);
        x = x2;
        y = y2;
        ++k;
    }
    return {x, y};
}

// Draws the lines from (x, y) on while each is short, has a length and lies
// between whole twips, as thinWholeLine, thinWholeColumn and thinWholeRow
// would, joining them as join does with the polyline held in a local. Returns
// how many it drew.
int RasterSurface::shortRun(float x, float y, const Move* moves, int count, std::uint32_t colour)
{
    int i1 = 0;
    int j1 = 0;
    if (!(wholeTwip(x, i1) & wholeTwip(y, j1)) || (i1 | j1) < 0)
        return 0;
    Chain chain = chain_;
    if (x != chain.x || y != chain.y)
        chain.painted = false;
    const auto plot = [this, colour](int px, int py) { setPixel(px, py, colour); };
    int k = 0;
    for (; k < count; ++k) {
        // Whole steps from whole twips in 0..kTwipLimit: the integer sums are
        // the float ones, exactly.
        int di = 0;
        int dj = 0;
        if (!(wholeTwip(moves[k].dx, di) & wholeTwip(moves[k].dy, dj)) || (di == 0 && dj == 0) ||
            !raster::ShortTwipLines::fits(di, dj))
            break;
        const int i2 = i1 + di;
        const int j2 = j1 + dj;
        if ((static_cast<unsigned>(i2) >= raster::kTwipLimit) | (static_cast<unsigned>(j2) >= raster::kTwipLimit))
            break;
        const auto [ends, cornerSide] = shortLines_.walk(i1, j1, i2, j2, plot);
        link(chain, ends, cornerSide, [=] { return raster::Pixel{raster::twipPixel(i1), raster::twipPixel(j1)}; },
             colour);
        i1 = i2;
        j1 = j2;
    }
    if (k > 0) {
        forgetRun();
        forgetStroke();
        forgetColumn();
        chain.x = static_cast<float>(i1);
        chain.y = static_cast<float>(j1);
        chain_ = chain;
    }
    return k;
}

void RasterSurface::onLine(float x1, float y1, float x2, float y2, Ink ink)
{
    // Kept this short, and tested whole in one branch each: most of the
    // carpet's lines end here, and the rest go on in a call of their own.
    const LastColumn& c = column_;
    if ((x1 == x2) & (LastColumn::key(y1, y2) == c.rows) & (packed(ink) == c.colour)) {
        if ((x1 < c.xFrom) | (x1 > c.xTo))
            nextColumn(x1, packed(ink));
        return;
    }
    onOtherLine(x1, y1, x2, y2, ink);
}

void RasterSurface::onOtherLine(float x1, float y1, float x2, float y2, Ink ink)
{
    if (thinWholeTwips_) {
        if (x1 == x2 ? thinWholeColumn(x1, y1, y2, packed(ink))
            : y1 == y2 ? thinWholeRow(y1, x1, x2, packed(ink))
                       : thinWholeLine(x1, y1, x2, y2, packed(ink)))
            return;
    }
    onNewLine(x1, y1, x2, y2, ink);
}

// Solid one-pixel lines between whole twips at 15 twips to the pixel, the lines
// of every figure on a screen of ordinary density, take the ways below: their
// pixels and ends are those of the general walk, worked out in integers. Each
// returns false, having done nothing, for ends off whole twips or a line of
// no length. A vertical line, the carpet's every line, is also kept as the
// last column.
bool RasterSurface::thinWholeColumn(float x, float y1, float y2, std::uint32_t colour)
{
    int i = 0;
    int j1 = 0;
    int j2 = 0;
    if (!(wholeTwip(x, i) & wholeTwip(y1, j1) & wholeTwip(y2, j2)) || j1 == j2)
        return false;
    forgetRun();
    forgetStroke();
    const raster::Span rows = raster::twipSpan(j1, j2);
    const int column = raster::twipPixel(i);
    // Field by field: a block copy of a column built on the stack would wait
    // for its separate stores to land.
    column_.xFrom = static_cast<float>(column * raster::kTwipsPer);
    column_.xTo = static_cast<float>(column * raster::kTwipsPer + raster::kTwipsPer - 1);
    column_.rows = LastColumn::key(y1, y2);
    column_.colour = colour;
    column_.from = rows.first;
    column_.to = rows.last;
    if (rows.first == rows.last)
        setPixel(column, rows.first, colour);
    else if (rows.first < rows.last)
        fillColumn(column, rows.first, rows.last, colour);
    join(x, y1, x, y2, axisEnds(true, column, rows, j1 <= j2), rows.last > rows.first, colour);
    return true;
}

// A horizontal line.
bool RasterSurface::thinWholeRow(float y, float x1, float x2, std::uint32_t colour)
{
    int j = 0;
    int i1 = 0;
    int i2 = 0;
    if (!(wholeTwip(y, j) & wholeTwip(x1, i1) & wholeTwip(x2, i2)) || i1 == i2)
        return false;
    forgetRun();
    forgetStroke();
    forgetColumn();
    const raster::Span columns = raster::twipSpan(i1, i2);
    const int row = raster::twipPixel(j);
    if (columns.first == columns.last)
        setPixel(columns.first, row, colour);
    else if (columns.first < columns.last)
        fillRow(row, columns.first, columns.last, colour);
    join(x1, y, x2, y, axisEnds(false, row, columns, i1 <= i2), columns.last > columns.first, colour);
    return true;
}

// A slanted line.
bool RasterSurface::thinWholeLine(float x1, float y1, float x2, float y2, std::uint32_t colour)
{
    int i1 = 0;
    int j1 = 0;
    int i2 = 0;
    int j2 = 0;
    if (!(wholeTwip(x1, i1) & wholeTwip(y1, j1) & wholeTwip(x2, i2) & wholeTwip(y2, j2)))
        return false;
    forgetRun();
    forgetStroke();
    forgetColumn();
    if (raster::ShortTwipLines::fits(i1, j1, i2, j2)) {
        const raster::LineEnds ends =
            shortLines_.walk(i1, j1, i2, j2, [this, colour](int x, int y) { setPixel(x, y, colour); }).ends;
        join(x1, y1, x2, y2, ends, false, colour);
        return true;
    }
    std::uint32_t* const pixels = pixels_.data();
    const std::ptrdiff_t stride = width_;
    const raster::LineEnds ends = raster::walkTwipLine(i1, j1, i2, j2, {0, 0, width_ - 1, height_ - 1},
                                                       [=](int x, int y) { pixels[y * stride + x] = colour; });
    join(x1, y1, x2, y2, ends, false, colour);
    return true;
}

// A vertical line in the rows of the last one, but in another pixel column.
void RasterSurface::nextColumn(float x, std::uint32_t colour)
{
    int i = 0;
    if (!thinWholeTwips_ || !wholeTwip(x, i)) {
        drawColumn(x, colour);
        return;
    }
    const int column = raster::twipPixel(i);
    column_.xFrom = static_cast<float>(column * raster::kTwipsPer);
    column_.xTo = static_cast<float>(column * raster::kTwipsPer + raster::kTwipsPer - 1);
    if (column_.from == column_.to)
        setPixel(column, column_.from, colour);
    else
        fillColumn(column, column_.from, column_.to, colour);
}

// A vertical line in the rows of the last one; returns its column.
int RasterSurface::drawColumn(float x, std::uint32_t colour)
{
    const int column = raster::pixelOf(device(x) - penShift_);
    drawRun({true, column, column_.from, column_.to, colour, pen_.size()});
    // A ten-thousandth of a pixel inside the column's edges, whatever the rounding.
    column_.xFrom = static_cast<float>((column + penShift_ + 1e-4) * twipsPer_);
    column_.xTo = static_cast<float>((column + penShift_ + 1 - 1e-4) * twipsPer_);
    return column;
}

// Kept out of onLine, so that a skipped line costs only the comparisons there.
void RasterSurface::onNewLine(float x1, float y1, float x2, float y2, Ink ink)
{
    forgetColumn();
    const std::uint32_t colour = packed(ink);
    const double ax = device(x1);
    const double ay = device(y1);
    const double bx = device(x2);
    const double by = device(y2);
    if (drawStyle() == kDotted) {
        forgetRun();
        drawLine(ax, ay, bx, by, colour);
        return;
    }
    const bool thin = pen_.size() == 1;
    if (x1 == x2 || y1 == y2) {
        forgetStroke();
        const auto at = [this](double d) { return raster::pixelOf(d - penShift_); };
        const bool vertical = x1 == x2;
        const double a = vertical ? ay : ax;  // along the line
        const double b = vertical ? by : bx;
        // The pen positions along it: for a thin pen those its flat ends give,
        // or the one of a line of no length; for a wider pen all from end to end.
        const raster::Span along = thin && a != b ? raster::covered(a, b, raster::Cap::Flat)
                                                  : raster::Span{std::min(at(a), at(b)), std::max(at(a), at(b))};
        int across;
        if (vertical) {
            column_.rows = LastColumn::key(y1, y2);
            column_.colour = packed(ink);
            column_.from = along.first;
            column_.to = along.last;
            across = drawColumn(x1, colour);
        } else {
            across = at(ay);
            drawRun({false, across, along.first, along.last, colour, pen_.size()});
        }
        if (thin)
            join(x1, y1, x2, y2, axisEnds(vertical, across, along, a <= b), along.last > along.first, colour);
        return;
    }
    forgetRun();
    const raster::LineEnds ends = drawLine(ax, ay, bx, by, colour);
    if (thin)
        join(x1, y1, x2, y2, ends, false, colour);
}

// A line that starts where the last solid one-pixel line ended continues its
// polyline; its first pixel is set against the last pixel painted on it.
void RasterSurface::join(float x1, float y1, float x2, float y2, raster::LineEnds line, bool cornerSide,
                         std::uint32_t colour)
{
    Chain& c = chain_;
    if (x1 != c.x || y1 != c.y)
        c.painted = false;
    link(c, line, cornerSide, [&] { return raster::Pixel{raster::pixelOf(device(x1)), raster::pixelOf(device(y1))}; },
         colour);
    c.x = x2;
    c.y = y2;
}

// The pixels strictly between two pixels along the segment joining their
// centres, one per step along its longer extent. Only the part near the
// buffer is stepped through, however far apart the two lie.
void RasterSurface::bridge(raster::Pixel from, raster::Pixel to, std::uint32_t colour)
{
    const int gapX = to.x - from.x;
    const int gapY = to.y - from.y;
    if (std::max(std::abs(gapX), std::abs(gapY)) == 2) {
        // One pixel between, nearly every gap a run of short lines leaves: the
        // halfway point rounded away from zero, as lround does below.
        const auto half = [](int d) { return (d + (d > 0) - (d < 0)) / 2; };
        setPixel(from.x + half(gapX), from.y + half(gapY), colour);
        return;
    }
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const int steps = static_cast<int>(std::max(std::abs(dx), std::abs(dy)));
    double lo = 1;
    double hi = steps - 1;
    const auto within = [&](double start, double delta, int size) {
        if (delta == 0)
            return;
        const double a = (-1 - start) * steps / delta;
        const double b = (size - start) * steps / delta;
        lo = std::max(lo, std::floor(std::min(a, b)));
        hi = std::min(hi, std::ceil(std::max(a, b)));
    };
    within(from.x, dx, width_);
    within(from.y, dy, height_);
    for (int i = static_cast<int>(lo); i <= static_cast<int>(hi); ++i)
        setPixel(from.x + static_cast<int>(std::lround(dx * i / steps)),
                 from.y + static_cast<int>(std::lround(dy * i / steps)), colour);
}

// The pen swept along a row or column covers, in its k-th column (row), the
// run of the pen's k-th row (column) stretched over the whole length.
void RasterSurface::drawRun(const Run& run)
{
    if (run == run_)
        return;
    // Field by field: a block copy of the run just built on the stack would
    // wait for its separate stores to land, the costliest step of a new line.
    run_.vertical = run.vertical;
    run_.across = run.across;
    run_.from = run.from;
    run_.to = run.to;
    run_.colour = run.colour;
    run_.pen = run.pen;
    for (int k = 0; k < pen_.size(); ++k) {
        const raster::RoundPen::Run r = pen_.run(k);
        if (run.vertical)
            fillColumn(run.across + k, run.from + r.from, run.to + r.to, run.colour);
        else
            fillRow(run.across + k, run.from + r.from, run.to + r.to, run.colour);
    }
}

// Returns the end pixels of a solid one-pixel line, for its polyline.
raster::LineEnds RasterSurface::drawLine(double ax, double ay, double bx, double by, std::uint32_t colour)
{
    const int size = pen_.size();
    if (drawStyle() == kDotted) {
        forgetStroke();  // its dots are counted from where it starts
        // The pen set down along the line through its top-left pixels, on for a
        // pen's width and off for as long, counted from the line's start.
        const raster::ClipBox reach{1 - size, 1 - size, width_ - 1, height_ - 1};
        const int period = 2 * size;
        raster::walkLine(ax - penShift_, ay - penShift_, bx - penShift_, by - penShift_, raster::Cap::Square,
                         reach, [&](int x, int y, int step) {
                             if ((step % period + period) % period < size)
                                 setPen(x, y, colour);
                         });
        return {};
    }
    const Stroke stroke{ax, ay, bx, by, colour};
    const bool same = stroke.sameAs(stroke_);
    stroke_ = stroke;
    if (size == 1) {
        if (same)
            return raster::lineEnds(ax, ay, bx, by, raster::Cap::Flat);
        std::uint32_t* const pixels = pixels_.data();
        const int stride = width_;
        return raster::walkLine(ax, ay, bx, by, raster::Cap::Flat, {0, 0, width_ - 1, height_ - 1},
                                [=](int x, int y) { pixels[static_cast<std::size_t>(y) * stride + x] = colour; });
    }
    if (same)
        return {};
    if (ax == bx && ay == by) {
        setPen(raster::pixelOf(ax - penShift_), raster::pixelOf(ay - penShift_), colour);
        return {};
    }
    raster::strokeLine(ax, ay, bx, by, size, {0, 0, width_ - 1, height_ - 1},
                       [&](int x, int from, int to) { fillColumn(x, from, to, colour); },
                       [&](int y, int from, int to) { fillRow(y, from, to, colour); });
    return {};
}

void RasterSurface::setPen(int x, int y, std::uint32_t colour)
{
    for (int k = 0; k < pen_.size(); ++k) {
        const raster::RoundPen::Run r = pen_.run(k);
        fillRow(y + k, x + r.from, x + r.to, colour);
    }
}

void RasterSurface::fillRow(int y, int from, int to, std::uint32_t colour)
{
    if (y < 0 || y >= height_)
        return;
    from = std::max(from, 0);
    to = std::min(to, width_ - 1);
    if (from > to)
        return;
    std::fill_n(pixels_.data() + static_cast<std::size_t>(y) * width_ + from, to - from + 1, colour);
}

void RasterSurface::fillColumn(int x, int from, int to, std::uint32_t colour)
{
    if (x < 0 || x >= width_)
        return;
    from = std::max(from, 0);
    to = std::min(to, height_ - 1);
    if (from > to)
        return;
    // The stride is read once: the compiler must assume a store to a pixel
    // could change width_ and would read it again after each one.
    const std::ptrdiff_t stride = width_;
    std::uint32_t* p = pixels_.data() + from * stride + x;
    for (int y = from; y <= to; ++y, p += stride)
        *p = colour;
}

}  // namespace trevanos
