#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>

#include "raster/pixel_buffer.h"
#include "raster/raster_surface.h"

namespace trevanos {

// The surface's pixels as a QImage over its own buffer, without a copy: valid
// until the surface is destroyed, and it sees what is drawn later. It says
// 96 dpi times the surface's scale, which a PNG keeps.
QImage rasterImage(const RasterSurface& surface);

// A QImage over the buffer, for QPainter to write into.
QImage imageOver(PixelBuffer& pixels, int dotsPerMeter);
int dotsPerMeterAt(double scale);

inline PixelSize pixelSize(QSize size) { return {size.width(), size.height()}; }
inline ViewOrigin viewOrigin(QPointF point) { return {point.x(), point.y()}; }

}  // namespace trevanos
