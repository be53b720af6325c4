/*
 * Turns the core's raster pictures of a fractal into QImages: one level with its copies coloured,
 * or a strip of levels side by side.
 */
#include "export/level_strip.h"

#include "canvas/twips.h"
#include "fractal/copy_colours.h"
#include "raster/raster_image.h"

namespace trevanos {

QImage copiesImage(const Fractal& fractal, int nivel, double scale)
{
    RasterSurface picture1(kFigureCanvasWidth, kFigureCanvasHeight, scale, kCanvasGrey, kRed);
    drawCopies(picture1, fractal, nivel);
    // copy() gives the image its own pixels, because picture1 is destroyed on return.
    return rasterImage(picture1).copy();
}

QImage levelStripImage(const Fractal& fractal, const std::vector<int>& levels, double scale, bool copies)
{
    PixelBuffer strip = levelStrip(fractal, levels, scale, copies);
    return imageOver(strip, dotsPerMeterAt(scale)).copy();  // the buffer goes out of scope
}

}  // namespace trevanos
