#include "raster/raster_surface.h"

#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

namespace trevanos {

namespace {

int pixelsFor(int twips, double scale)
{
    return std::max(1, static_cast<int>(std::lround(twips * scale / kTwipsPerPixel)));
}

}  // namespace

RasterSurface::RasterSurface(int widthTwips, int heightTwips, double scale, Rgb background, Rgb foreColor)
    : Surface(foreColor),
      width_(pixelsFor(widthTwips, scale)),
      height_(pixelsFor(heightTwips, scale)),
      scale_(scale),
      perTwip_(scale / kTwipsPerPixel),
      wholeTwips_(scale == 1.0),
      twipsPer_(kTwipsPerPixel / scale),
      dotsPerMeter_(static_cast<int>(std::lround(96.0 * scale / 0.0254))),
      background_(packed(background)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), background_)
{
    onDrawWidth(drawWidth());
    holdRelativeLines();
}

// Held lines are part of the drawing as issued; a surface holds lines only
// after a non-const call, so it was not defined const.
void RasterSurface::drawHeld() const { const_cast<RasterSurface*>(this)->flush(); }

QImage RasterSurface::image() const
{
    drawHeld();
    QImage image(reinterpret_cast<const uchar*>(pixels_.data()), width_, height_, qsizetype{width_} * 4,
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeter_);
    image.setDotsPerMeterY(dotsPerMeter_);
    return image;
}

Rgb RasterSurface::pixel(int x, int y) const
{
    drawHeld();
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return kNegro;
    const std::uint32_t p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p)};
}

void RasterSurface::setFont(const QFont& font)
{
    font_ = font;
    metrics_.reset();
}

void RasterSurface::onClear()
{
    std::fill(pixels_.begin(), pixels_.end(), background_);
    forgetLastLine();
}

void RasterSurface::onDrawWidth(int pixels)
{
    pen_ = raster::RoundPen(static_cast<int>(std::lround(pixels * scale_)));
    penShift_ = (pen_.size() - 1) / 2.0;
    penChanged();
}

void RasterSurface::onDrawStyle(int) { penChanged(); }

void RasterSurface::penChanged()
{
    thinWholeTwips_ = wholeTwips_ && pen_.size() == 1 && drawStyle() != kDotted;
    forgetLastLine();
}

void RasterSurface::onDot(float x, float y, Ink ink)
{
    forgetLastLine();
    const raster::Pixel at{raster::pixelOf(device(x) - penShift_), raster::pixelOf(device(y) - penShift_)};
    setPen(at.x, at.y, packed(ink));
    if (pen_.size() == 1)
        chain_ = {x, y, true, at, false};
}


// A QImage over the buffer itself: QPainter writes straight into our pixels.
QImage RasterSurface::wrap()
{
    QImage image(reinterpret_cast<uchar*>(pixels_.data()), width_, height_, qsizetype{width_} * 4, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeter_);
    image.setDotsPerMeterY(dotsPerMeter_);
    return image;
}

void RasterSurface::onPrint(std::string_view text, PrintMode)
{
    forgetLastLine();
    if (text.empty())
        return;
    QImage canvas = wrap();
    QPainter painter(&canvas);
    const Rgb c = foreColor();
    painter.setPen(QColor(c.r, c.g, c.b));
    painter.setFont(font_);
    const QPointF baseline(currentX() * perTwip_, currentY() * perTwip_ + metrics().ascent());
    painter.drawText(baseline, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// Metrics at the buffer's own resolution, so that a 9-point font is 12 logical
// pixels high as on a 96-dpi screen (a bare QImage would say 72 dpi).
const QFontMetricsF& RasterSurface::metrics() const
{
    if (!metrics_) {
        QImage probe(1, 1, QImage::Format_RGB32);
        probe.setDotsPerMeterX(dotsPerMeter_);
        probe.setDotsPerMeterY(dotsPerMeter_);
        metrics_.emplace(font_, &probe);
    }
    return *metrics_;
}

float RasterSurface::textWidth(std::string_view text) const
{
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return static_cast<float>(metrics().horizontalAdvance(s) / perTwip_);
}

float RasterSurface::lineHeight() const { return static_cast<float>(metrics().lineSpacing() / perTwip_); }

}  // namespace trevanos
