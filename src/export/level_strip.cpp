#include "export/level_strip.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "canvas/twips.h"
#include "export/figure_export.h"
#include "fractal/copy_colours.h"
#include "raster/raster_image.h"

namespace trevanos {

QImage copiesImage(const Fractal& fractal, int nivel, double scale)
{
    RasterSurface picture1(kFigureCanvasWidth, kFigureCanvasHeight, scale, kCanvasGrey, kRed);
    drawCopies(picture1, fractal, nivel);
    return rasterImage(picture1).copy();
}

int stripGap(double scale) { return std::max(1, static_cast<int>(std::lround(4 * scale))); }

QImage levelStripImage(const Fractal& fractal, const std::vector<int>& levels, double scale, bool copies)
{
    const int gap = stripGap(scale);
    QImage strip;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const QImage one = copies ? copiesImage(fractal, levels[k], scale) : fractalImage(fractal, levels[k], scale);
        if (strip.isNull()) {
            const int across = static_cast<int>(levels.size());
            strip = QImage(across * one.width() + (across - 1) * gap, one.height(), one.format());
            strip.setDotsPerMeterX(one.dotsPerMeterX());
            strip.setDotsPerMeterY(one.dotsPerMeterY());
            strip.fill(Qt::white);
        }
        QPainter(&strip).drawImage(static_cast<int>(k) * (one.width() + gap), 0, one);
    }
    return strip;
}

}  // namespace trevanos
