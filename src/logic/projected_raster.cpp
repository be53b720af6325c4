#include "logic/projected_raster.h"

#include <algorithm>

#include "canvas/twips.h"

namespace trevanos {

// The window's wide pens keep their width against the figure at zoom 1 and
// on the screen when zoomed, as the window's do.
ProjectedRaster::ProjectedRaster(PixelSize pixels, const Extent& extent, const ProjectorZoom& zoom, PenChoice pen,
                                 Backdrop backdrop, PixelBuffer recycled)
    : frame_(fitFrame(extent, pixels.width, pixels.height, zoom)),
      colours_(coloursOf(backdrop)),
      shortest_(extent.shortest * frame_.scale / kTwipsPerPixel),
      pen_(trevanos::penPixels(pen, pixels.height, shortest_)),
      raster_(std::make_unique<RasterSurface>(std::move(recycled), pixels, frame_.scale,
                                              ViewOrigin{frame_.originX, frame_.originY}, colours_.background,
                                              colours_.pen, 1.0))
{
    const double wideUnit = frame_.scale / std::max(1.0, zoom.zoom);
    restyled_ = std::make_unique<RestyledSurface>(*raster_, pen_, wideUnit, widestPen(shortest_), colours_);
}

ProjectedRaster::~ProjectedRaster() = default;

void ProjectedRaster::draw(const Drawing& drawing, std::size_t from, std::size_t to)
{
    drawing.replay(*restyled_, from, to);
    restyled_->finish();
}

const RasterSurface& ProjectedRaster::raster() const
{
    restyled_->finish();
    return *raster_;
}

PixelBuffer ProjectedRaster::giveUpPixels() &&
{
    restyled_->finish();
    return std::move(*raster_).giveUpPixels();
}

}  // namespace trevanos
