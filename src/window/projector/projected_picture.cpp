#include "window/projector/projected_picture.h"

#include "fractal/figure_fractal.h"
#include "fractal/fractal_drawings.h"
#include "canvas/twips.h"
#include "raster/raster_image.h"

namespace trevanos {

Extent figureExtent(const Figure& figure, Int16 nivel, bool previous)
{
    return extentOf({std::make_shared<FigureFractal>(figure), nivel.value(), previous});
}

// The window's wide pens keep their width against the figure at zoom 1 and
// on the screen when zoomed, as the window's do.
ProjectedPicture::ProjectedPicture(QSize pixels, const Extent& extent, const ProjectorZoom& zoom, PenChoice pen,
                                   Backdrop backdrop, std::unique_ptr<ProjectedPicture> previous)
    : frame_(fitFrame(extent, pixels.width(), pixels.height(), zoom)),
      colours_(coloursOf(backdrop)),
      shortest_(extent.shortest * frame_.scale / kTwipsPerPixel),
      pen_(trevanos::penPixels(pen, pixels.height(), shortest_)),
      raster_(std::make_unique<RasterSurface>(
          previous ? std::move(*previous->raster_).giveUpPixels() : PixelBuffer(0, 0, 0), pixelSize(pixels),
          frame_.scale, ViewOrigin{frame_.originX, frame_.originY}, colours_.background, colours_.pen, 1.0))
{
    previous.reset();
    const double wideUnit = frame_.scale / std::max(1.0, zoom.zoom);
    restyled_ = std::make_unique<RestyledSurface>(*raster_, pen_, wideUnit, widestPen(shortest_), colours_);
}

ProjectedPicture::~ProjectedPicture() = default;

void ProjectedPicture::draw(const Drawing& drawing, std::size_t from, std::size_t to)
{
    drawing.replay(*restyled_, from, to);
    restyled_->finish();
}

QImage ProjectedPicture::image() const { return rasterImage(*raster_); }

}  // namespace trevanos
