#include "raster/raster_image.h"

#include <cmath>

namespace trevanos {

int dotsPerMeterAt(double scale) { return static_cast<int>(std::lround(96.0 * scale / 0.0254)); }

QImage imageOver(PixelBuffer& pixels, int dotsPerMeter)
{
    QImage image(reinterpret_cast<uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
                 qsizetype{pixels.width} * 4, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// The image only reads what the surface holds; the buffer is writable for
// QPainter's sake alone.
QImage rasterImage(const RasterSurface& surface)
{
    return imageOver(const_cast<PixelBuffer&>(surface.pixels()), dotsPerMeterAt(surface.scale()));
}

}  // namespace trevanos
