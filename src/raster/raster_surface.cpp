#include "raster/raster_surface.h"

#include <algorithm>
#include <cmath>

#include "canvas/twips.h"
#include "raster/raster_stroke.h"

namespace trevanos {

namespace {

int pixelsFor(int twips, double scale)
{
    return std::max(1, static_cast<int>(std::lround(twips * scale / kTwipsPerPixel)));
}

double atLeastTheSmallest(double scale)
{
    return scale >= RasterSurface::kMinScale ? scale : RasterSurface::kMinScale;  // NaN too
}

}  // namespace

RasterSurface::RasterSurface(int widthTwips, int heightTwips, double scale, Rgb background, Rgb foreColor)
    : RasterSurface(PixelSize{pixelsFor(widthTwips, atLeastTheSmallest(scale)),
                              pixelsFor(heightTwips, atLeastTheSmallest(scale))},
                    scale, ViewOrigin{0, 0}, background, foreColor)
{
}

RasterSurface::RasterSurface(PixelSize pixels, double scale, ViewOrigin origin, Rgb background, Rgb foreColor,
                             std::optional<double> penScale)
    : RasterSurface(PixelBuffer(0, 0, 0), pixels, scale, origin, background, foreColor, penScale)
{
}

RasterSurface::RasterSurface(PixelBuffer&& recycled, PixelSize pixels, double scale, ViewOrigin origin,
                             Rgb background, Rgb foreColor, std::optional<double> penScale)
    : Surface(foreColor),
      width_(std::max(1, pixels.width)),
      height_(std::max(1, pixels.height)),
      scale_(atLeastTheSmallest(scale)),
      penScale_(penScale ? atLeastTheSmallest(*penScale) : scale_),
      originX_(origin.x),
      originY_(origin.y),
      perTwip_(scale_ / kTwipsPerPixel),
      background_(0xFF000000u | (std::uint32_t{background.r} << 16) | (std::uint32_t{background.g} << 8) |
                  background.b),
      buffer_(std::move(recycled)),
      bottom_(height_ - 1)
{
    if (buffer_.width == width_ && buffer_.height == height_)
        std::fill(buffer_.pixels.begin(), buffer_.pixels.end(), background_);
    else
        buffer_ = PixelBuffer(width_, height_, background_);
    gatherColumnRuns();
    onDrawWidth(drawWidth());
}

RasterSurface::RasterSurface(RasterSurface& whole, int top, int bottom)
    : Surface(whole.foreColor()),
      width_(whole.width_),
      height_(whole.height_),
      scale_(whole.scale_),
      penScale_(whole.penScale_),
      originX_(whole.originX_),
      originY_(whole.originY_),
      perTwip_(whole.perTwip_),
      background_(whole.background_),
      buffer_(0, 0, 0),
      target_(whole.target_),
      top_(std::max(top, whole.top_)),
      bottom_(std::min(bottom, whole.bottom_))
{
    gatherColumnRuns();
    continueFrom(whole);
    blank_ = whole.blank_;
}

void RasterSurface::continueFrom(RasterSurface& band)
{
    band.fillWaiting();
    takePenFrom(band);
    pen_ = band.pen_;
    penShift_ = band.penShift_;
    thinSolid_ = band.thinSolid_;
    polyline_ = band.polyline_;
    blank_ = blank_ && band.blank_;
}

void RasterSurface::fillBackground()
{
    if (top_ > bottom_)
        return;
    const auto rowStart = [this](int y) {
        return target_->pixels.begin() + static_cast<std::ptrdiff_t>(y) * static_cast<std::ptrdiff_t>(width_);
    };
    std::fill(rowStart(top_), rowStart(bottom_ + 1), background_);
}

// A run and columns still waiting are part of the drawing as issued; only a
// call that draws leaves them waiting, so drawing them changes nothing the
// caller sees.
const PixelBuffer& RasterSurface::pixels() const
{
    auto* self = const_cast<RasterSurface*>(this);
    self->fillWaiting();
    self->blank_ = false;  // what is done with the pixels is no longer known
    return *target_;
}

Rgb RasterSurface::pixel(int x, int y) const
{
    const_cast<RasterSurface*>(this)->fillWaiting();
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return kBlack;
    return target_->at(x, y);
}

void RasterSurface::setText(std::unique_ptr<TextHook> text) { text_ = std::move(text); }

void RasterSurface::onClear()
{
    waiting_.count = 0;
    if (!blank_)
        fillBackground();
    blank_ = true;
    forgetLastLine();
}

// A pen of DrawWidth 1 is one device pixel at every scale, so that fine
// detail keeps its proportions on a dense screen; a wider one keeps its
// width in logical pixels.
void RasterSurface::onDrawWidth(int pixels)
{
    pen_ = raster::RoundPen(pixels <= 1 ? 1 : static_cast<int>(std::lround(pixels * penScale_)));
    penShift_ = (pen_.size() - 1) / 2.0;
    thinSolid_ = pen_.size() == 1 && drawStyle() != kDotted;
    forgetLastLine();
}

void RasterSurface::onDrawStyle(int style)
{
    thinSolid_ = pen_.size() == 1 && style != kDotted;
    forgetLastLine();
}

void RasterSurface::fillWaiting()
{
    endColumnRun();
    fillWaitingColumns();
}

void RasterSurface::onDot(float x, float y, Ink ink)
{
    blank_ = false;
    fillWaiting();
    forgetLastLine();
    const raster::Pixel at{raster::pixelOf(deviceX(x) - penShift_), raster::pixelOf(deviceY(y) - penShift_)};
    setPen(at.x, at.y, packed(ink));
    if (pen_.size() == 1)
        polyline_.startAt(x, y, at);
}

// Only a horizontal or vertical line at least two pixels long can turn a corner.
inline void RasterSurface::join(float x1, float y1, float x2, float y2, raster::LineEnds ends, bool axis,
                                raster::Pixel meeting, std::uint32_t colour)
{
    const bool cornerSide = axis && (ends.first.x != ends.last.x || ends.first.y != ends.last.y);
    polyline_.add(x1, y1, x2, y2, ends, cornerSide, meeting, box(),
                  [this, colour](int x, int y) { setPixel(x, y, colour); });
}

// Field by field: stored whole, the fields read back at once straddle its
// stores and stall.
void RasterSurface::updateRows(float y1, float y2)
{
    const double a = deviceY(y1);
    const double b = deviceY(y2);
    const raster::Span span = raster::covered(a, b, raster::Cap::Flat);
    rows_.y1 = y1;
    rows_.y2 = y2;
    rows_.span = span;
    rows_.painted = {std::max(span.first, top_), std::min(span.last, bottom_)};
    rows_.meeting = raster::pixelOf(a);
    rows_.down = a <= b;
}

inline raster::LineEnds RasterSurface::columnEnds(int at) const
{
    if (rows_.span.first > rows_.span.last)
        return {};
    const raster::Pixel top{at, rows_.span.first};
    const raster::Pixel bottom{at, rows_.span.last};
    return rows_.down ? raster::LineEnds{top, bottom} : raster::LineEnds{bottom, top};
}

// A solid one-pixel vertical line: the pixels of its column whose centres lie
// between its ends, as the general walk would find them.
inline void RasterSurface::verticalLine(float x, float y1, float y2, std::uint32_t colour)
{
    // Its joins are painted at once, after the columns waiting in another colour.
    if (colour != waiting_.colour)
        fillWaitingColumns();
    if (y1 != rows_.y1 || y2 != rows_.y2)
        updateRows(y1, y2);
    const int at = raster::pixelOf(deviceX(x));
    if (static_cast<unsigned>(at) < static_cast<unsigned>(width_) && rows_.painted.first <= rows_.painted.last)
        fillColumnLater(at, colour);
    join(x, y1, x, y2, columnEnds(at), true, {at, rows_.meeting}, colour);
}

// The run's rectangle, filled row by row, and the joins of its first line,
// which may continue a polyline, and of its last, which stays in it; the
// lines between start a polyline each and join nothing.
void RasterSurface::onColumnRun(const ColumnRun& run)
{
    blank_ = false;
    const std::uint32_t colour = packed(run.ink);
    if (colour != waiting_.colour)
        fillWaitingColumns();
    if (run.y1 != rows_.y1 || run.y2 != rows_.y2)
        updateRows(run.y1, run.y2);
    // Most of the carpet's smallest squares at the top level pass no pixel's
    // centre: their lines cover nothing, and only end the polyline.
    if (rows_.span.first > rows_.span.last) {
        join(run.first, run.y1, run.first, run.y2, {}, true, {}, colour);
        join(run.last, run.y1, run.last, run.y2, {}, true, {}, colour);
        return;
    }
    const int firstAt = raster::pixelOf(deviceX(run.first));
    join(run.first, run.y1, run.first, run.y2, columnEnds(firstAt), true, {firstAt, rows_.meeting}, colour);
    const raster::Span across = raster::twipColumns(deviceX(run.first), deviceX(run.last), deviceX(run.last + 1.0f));
    for (int y = rows_.painted.first; y <= rows_.painted.last; ++y)
        fillRow(y, across.first, across.last, colour);
    const int lastAt = raster::pixelOf(deviceX(run.last));
    join(run.last, run.y1, run.last, run.y2, columnEnds(lastAt), true, {lastAt, rows_.meeting}, colour);
}

void RasterSurface::onLine(float x1, float y1, float x2, float y2, Ink ink)
{
    blank_ = false;
    const std::uint32_t colour = packed(ink);
    if (thinSolid_ && x1 == x2 && y1 != y2)
        verticalLine(x1, y1, y2, colour);
    else
        otherLine(x1, y1, x2, y2, colour);
}

void RasterSurface::otherLine(float x1, float y1, float x2, float y2, std::uint32_t colour)
{
    fillWaiting();
    if (drawStyle() == kDotted) {
        polyline_.end();
        dottedLine(deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2), colour);
        return;
    }
    if (!thinSolid_) {
        polyline_.end();
        wideLine(x1, y1, x2, y2, colour);
        return;
    }
    const raster::LineEnds ends = thinLine(x1, y1, x2, y2, colour);
    join(x1, y1, x2, y2, ends, y1 == y2, {raster::pixelOf(deviceX(x1)), raster::pixelOf(deviceY(y1))}, colour);
}

// Any other solid one-pixel line; returns its end pixels. A horizontal one is
// filled as a row, as the general walk would find it; a line of no length is
// the pixel that holds it.
raster::LineEnds RasterSurface::thinLine(float x1, float y1, float x2, float y2, std::uint32_t colour)
{
    const double ax = deviceX(x1);
    const double ay = deviceY(y1);
    const double bx = deviceX(x2);
    const double by = deviceY(y2);
    if (y1 == y2) {
        const int row = raster::pixelOf(ay);
        const raster::Span along =
            x1 != x2 ? raster::covered(ax, bx, raster::Cap::Flat) : raster::Span{raster::pixelOf(ax), raster::pixelOf(ax)};
        if (along.first > along.last)
            return {};
        fillRow(row, along.first, along.last, colour);
        const raster::Pixel left{along.first, row};
        const raster::Pixel right{along.last, row};
        return ax <= bx ? raster::LineEnds{left, right} : raster::LineEnds{right, left};
    }
    std::uint32_t* const pixels = target_->pixels.data();
    const std::size_t stride = static_cast<std::size_t>(width_);
    return raster::walkLine(ax, ay, bx, by, raster::Cap::Flat, box(), [=](int x, int y) {
        pixels[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)] = colour;
    });
}

// A line of a pen wider than a pixel. A horizontal or vertical one is the pen
// swept along it: in its k-th column (row) the run of the pen's k-th row
// (column), stretched over the whole length.
void RasterSurface::wideLine(float x1, float y1, float x2, float y2, std::uint32_t colour)
{
    const double ax = deviceX(x1);
    const double ay = deviceY(y1);
    const double bx = deviceX(x2);
    const double by = deviceY(y2);
    const int size = pen_.size();
    // Wholly outside the rows drawn: nothing to do.
    if (std::max(ax, bx) < -size || std::min(ax, bx) > width_ + size || std::max(ay, by) < top_ - size ||
        std::min(ay, by) > bottom_ + 1 + size || !raster::detail::finite(ax, ay, bx, by))
        return;
    if (x1 == x2 || y1 == y2) {
        const bool vertical = x1 == x2;
        const auto at = [this](double d) { return raster::pixelOf(d - penShift_); };
        const int across = at(vertical ? ax : ay);
        const int a = at(vertical ? ay : ax);
        const int b = at(vertical ? by : bx);
        const int from = std::min(a, b);
        const int to = std::max(a, b);
        for (int k = 0; k < size; ++k) {
            const raster::RoundPen::Run r = pen_.run(k);
            if (vertical)
                fillColumn(across + k, from + r.from, to + r.to, colour);
            else
                fillRow(across + k, from + r.from, to + r.to, colour);
        }
        return;
    }
    raster::strokeLine(ax, ay, bx, by, size, box(), [&](int x, int from, int to) { fillColumn(x, from, to, colour); },
                       [&](int y, int from, int to) { fillRow(y, from, to, colour); });
}

// The pen set down along the line through its top-left pixels, on for a pen's
// width of steps and off for as long, counted from the line's start.
void RasterSurface::dottedLine(double ax, double ay, double bx, double by, std::uint32_t colour)
{
    const int size = pen_.size();
    const raster::ClipBox reach{1 - size, top_ + 1 - size, width_ - 1, bottom_};
    const int period = 2 * size;
    raster::walkLine(ax - penShift_, ay - penShift_, bx - penShift_, by - penShift_, raster::Cap::Square, reach,
                     [&](int x, int y, int step) {
                         if ((step % period + period) % period < size)
                             setPen(x, y, colour);
                     });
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
    if (y < top_ || y > bottom_)
        return;
    from = std::max(from, 0);
    to = std::min(to, width_ - 1);
    if (from > to)
        return;
    std::fill_n(target_->pixels.data() + static_cast<std::size_t>(y) * width_ + from, to - from + 1, colour);
}

// Column x of the rows in rows_.painted waits with the others in the same
// rows and colour.
inline void RasterSurface::fillColumnLater(int x, std::uint32_t colour)
{
    const ColumnBatch& w = waiting_;
    const bool same = w.count > 0 && w.columns[static_cast<std::size_t>(w.count - 1)] == x &&
                      rows_.painted.first == w.from && rows_.painted.last == w.to && colour == w.colour;
    if (!same)
        batchColumn(x, colour);
}

void RasterSurface::batchColumn(int x, std::uint32_t colour)
{
    ColumnBatch& w = waiting_;
    const int from = rows_.painted.first;
    const int to = rows_.painted.last;
    if (w.count > 0) {
        if (from == w.from && to == w.to && colour == w.colour && w.count < ColumnBatch::kSize) {
            w.columns[static_cast<std::size_t>(w.count++)] = x;
            return;
        }
        fillWaitingColumns();
    }
    w.from = from;
    w.to = to;
    w.colour = colour;
    w.count = 1;
    w.columns[0] = x;
}

void RasterSurface::fillWaitingColumns()
{
    ColumnBatch& w = waiting_;
    const int count = w.count;
    if (count == 0)
        return;
    w.count = 0;
    const std::uint32_t colour = w.colour;
    const int* const columns = w.columns.data();
    const std::size_t stride = static_cast<std::size_t>(width_);
    std::uint32_t* row = target_->pixels.data() + static_cast<std::size_t>(w.from) * stride;
    for (int y = w.from; y <= w.to; ++y, row += stride)
        for (int k = 0; k < count; ++k)
            row[columns[k]] = colour;
}

void RasterSurface::fillColumn(int x, int from, int to, std::uint32_t colour)
{
    if (x < 0 || x >= width_)
        return;
    from = std::max(from, top_);
    to = std::min(to, bottom_);
    if (from > to)
        return;
    const std::ptrdiff_t stride = width_;
    std::uint32_t* p = target_->pixels.data() + from * stride + x;
    for (int y = from; y <= to; ++y, p += stride)
        *p = colour;
}

void RasterSurface::onPrint(std::string_view text, PrintMode)
{
    blank_ = false;
    fillWaiting();
    forgetLastLine();
    if (text.empty() || !text_)
        return;
    text_->draw(*target_, (currentX() - originX_) * perTwip_, (currentY() - originY_) * perTwip_, text, foreColor());
}

float RasterSurface::textWidth(std::string_view text) const
{
    return text_ ? static_cast<float>(text_->advance(text) / perTwip_) : 0.0f;
}

float RasterSurface::lineHeight() const { return text_ ? static_cast<float>(text_->lineSpacing() / perTwip_) : 0.0f; }

}  // namespace trevanos
