/*
 * Wraps a ProjectedRaster so that the projector can draw a drawing's calls in steps and hand the
 * result on as a QImage.
 */
#include "window/projector/projected_picture.h"

#include "fractal/figure_fractal.h"
#include "fractal/fractal_drawings.h"
#include "raster/raster_image.h"

namespace trevanos {

Extent figureExtent(const Figure& figure, Int16 nivel, bool previous)
{
    return extentOf({std::make_shared<FigureFractal>(figure), nivel.value(), previous});
}

// A previous picture gives its raster's pixel buffer to the new raster for reuse; without one, an
// empty 0×0 buffer is passed.
ProjectedPicture::ProjectedPicture(QSize pixels, const Extent& extent, const ProjectorZoom& zoom, PenChoice pen,
                                   Backdrop backdrop, std::unique_ptr<ProjectedPicture> previous)
    : raster_(pixelSize(pixels), extent, zoom, pen, backdrop,
              previous ? std::move(previous->raster_).giveUpPixels() : PixelBuffer(0, 0, 0))
{
}

ProjectedPicture::~ProjectedPicture() = default;

QImage ProjectedPicture::image() const { return rasterImage(raster_.raster()); }

}  // namespace trevanos
