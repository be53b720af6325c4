#include "window/projector/levels_picture.h"

#include <QPainter>
#include <algorithm>

#include "fractal/copy_colours.h"
#include "fractal/fractal_drawings.h"
#include "logic/projected_raster.h"
#include "raster/raster_image.h"
#include "window/canvas/levels_view.h"

namespace trevanos {

namespace {

// The copies' colours and their joins' grey are the figure's strokes, drawn with its pen.
std::vector<Rgb> copyInks()
{
    std::vector<Rgb> inks(kCopyColours.begin(), kCopyColours.end());
    inks.push_back(kJoinGrey);
    return inks;
}

void drawLevel(ProjectedRaster& raster, const Fractal& fractal, int nivel, bool copies)
{
    if (copies) {
        raster.alsoFigure(copyInks());
        drawCopies(raster.surface(), fractal, nivel);
    } else {
        fractal.draw(raster.surface(), nivel, false);
    }
}

// The extent every level of the strip lies in, so that all are drawn at one
// scale, as the window's strip draws them on canvases alike.
Extent unionOf(const std::shared_ptr<const Fractal>& fractal, const std::vector<int>& levels)
{
    Extent all;
    for (const int nivel : levels) {
        const Extent e = extentOf({fractal, nivel, false});
        if (e.empty)
            continue;
        if (all.empty) {
            all = e;
            continue;
        }
        all.left = std::min(all.left, e.left);
        all.top = std::min(all.top, e.top);
        all.right = std::max(all.right, e.right);
        all.bottom = std::max(all.bottom, e.bottom);
    }
    return all;
}

}  // namespace

LevelsPicture::LevelsPicture(QSize pixels, const ShownFractal& shown, const ProjectorZoom& zoom, PenChoice pen,
                             Backdrop backdrop, bool copies, bool strip)
    : shown_(shown), copies_(copies), strip_(strip)
{
    const Rgb back = coloursOf(backdrop).background;
    if (!shown || !strip) {
        const Extent extent = shown ? extentOf({shown.fractal, shown.nivel, false}) : Extent{};
        ProjectedRaster raster(pixelSize(pixels), extent, zoom, pen, backdrop);
        if (shown)
            drawLevel(raster, *shown.fractal, shown.nivel, copies);
        image_ = rasterImage(raster.raster()).copy();
        return;
    }
    image_ = QImage(pixels, QImage::Format_RGB32);
    image_.fill(QColor(back.r, back.g, back.b));
    const std::vector<int> levels = LevelsView::stripLevels(*shown.fractal);
    const Extent extent = unionOf(shown.fractal, levels);
    const std::vector<PixelRect> panels =
        stripPanels(pixels.width(), pixels.height(), static_cast<int>(levels.size()), zoom.wordLines);
    QPainter painter(&image_);
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const PixelRect& p = panels[k];
        // Each level's pen as wide as its own strokes allow: the first levels read from further away.
        Extent own = extent;
        own.shortest = extentOf({shown.fractal, levels[k], false}).shortest;
        ProjectedRaster raster(PixelSize{p.width, p.height}, own, ProjectorZoom{}, pen, backdrop);
        drawLevel(raster, *shown.fractal, levels[k], copies);
        painter.drawImage(QPoint(p.left, p.top), rasterImage(raster.raster()));
        const PixelRect l = panelLabel(p);
        labels_.push_back({QRect(l.left, l.top, l.width, l.height), levels[k]});
    }
}

bool LevelsPicture::shows(const ShownFractal& shown, bool copies, bool strip) const
{
    return shown.fractal == shown_.fractal && shown.nivel == shown_.nivel && copies == copies_ && strip == strip_;
}

}  // namespace trevanos
