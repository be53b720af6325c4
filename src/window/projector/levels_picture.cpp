/*
 * Draws the projector's levels once, when built, and keeps the image and the label rectangles.
 * shows() lets a caller reuse the picture while the fractal, level, copies and strip stay the
 * same.
 */
#include "window/projector/levels_picture.h"

#include "logic/projected_levels.h"
#include "raster/raster_image.h"

namespace trevanos {

LevelsPicture::LevelsPicture(QSize pixels, const ShownFractal& shown, const ProjectorZoom& zoom, PenChoice pen,
                             Backdrop backdrop, bool copies, bool strip)
    : shown_(shown), copies_(copies), strip_(strip)
{
    ProjectedLevels levels = projectLevels(pixelSize(pixels), shown, zoom, pen, backdrop, copies, strip);
    // copy() makes a deep copy, so image_ owns its pixels once levels is gone.
    image_ = imageOver(levels.pixels, dotsPerMeterAt(1)).copy();
    for (const ProjectedLevels::Label& l : levels.labels)
        labels_.push_back({QRect(l.place.left, l.place.top, l.place.width, l.place.height), l.nivel});
}

bool LevelsPicture::shows(const ShownFractal& shown, bool copies, bool strip) const
{
    // Size, zoom, pen and backdrop are not compared.
    return shown.fractal == shown_.fractal && shown.nivel == shown_.nivel && copies == copies_ && strip == strip_;
}

}  // namespace trevanos
