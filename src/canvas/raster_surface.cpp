/*
 * Sizes a pixel buffer from twips at 15 twips per pixel times the scale, fills it with the
 * background, and lends it to QImage without copying it. The dot, line and print hooks here leave
 * the buffer as it is, and text measures zero.
 */
#include "canvas/raster_surface.h"

#include <cmath>

namespace trevanos {

// FIXME: a placeholder until the rasteriser is written; it only clears.
RasterSurface::RasterSurface(int widthTwips, int heightTwips, double scale, Rgb background, Rgb foreColor)
    : Surface(foreColor),
      width_(static_cast<int>(std::lround(widthTwips / 15.0 * scale))),
      height_(static_cast<int>(std::lround(heightTwips / 15.0 * scale))),
      scale_(scale),
      background_(background),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))
{
    // Size example: 8535 by 6100 twips at scale 1 is lround(569) by lround(406.67), so 569 by 407
    // pixels.
    onClear();
}

QImage RasterSurface::image() const
{
    // The stride is width_ * 4 bytes, one uint32 per pixel.
    return QImage(reinterpret_cast<const uchar*>(pixels_.data()), width_, height_, width_ * 4,
                  QImage::Format_RGB32);
}

void RasterSurface::setFont(const QFont& font) { font_ = font; }

void RasterSurface::onClear()
{
    // Packs the colour as 0xFFRRGGBB, the layout Format_RGB32 reads: grey (224, 224, 224) becomes
    // 0xFFE0E0E0.
    const std::uint32_t bg = 0xFF000000u | (std::uint32_t{background_.r} << 16) |
                             (std::uint32_t{background_.g} << 8) | background_.b;
    std::fill(pixels_.begin(), pixels_.end(), bg);
}

void RasterSurface::onDot(float, float, Ink) {}
void RasterSurface::onLine(float, float, float, float, Ink) {}
void RasterSurface::onPrint(std::string_view, PrintMode) {}
float RasterSurface::textWidth(std::string_view) const { return 0.0f; }
float RasterSurface::lineHeight() const { return 0.0f; }

}  // namespace trevanos
