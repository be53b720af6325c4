/*
 * Draws the projector's picture of fractal levels into one pixel buffer. With no figure, or no
 * strip, a single ProjectedRaster is fitted to the shown level's extent. With the strip, a buffer
 * filled with the background is cut into panels by stripPanels. Each panel gets its own raster at
 * the union extent of every strip level, is copied into place, and its label rectangle is
 * recorded.
 */
#include "logic/projected_levels.h"

#include <algorithm>
#include <memory>

#include "fractal/copy_colours.h"
#include "fractal/fractal_drawings.h"
#include "fractal/level_pictures.h"
#include "logic/projected_raster.h"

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
    // Registering the copy inks first gives those strokes the figure's pen width.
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
        // Levels that draw nothing are skipped so that they cannot widen the union.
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

void place(PixelBuffer& into, const PixelBuffer& from, int left, int top)
{
    // Columns past the target's right edge are cut; w is negative when left lies beyond the width,
    // hence max(0, w) below.
    const int w = std::min(from.width, into.width - left);
    for (int y = 0; y < from.height && top + y < into.height; ++y) {
        const auto source = from.pixels.begin() + static_cast<std::ptrdiff_t>(y) * from.width;
        std::copy(source, source + std::max(0, w), into.row(top + y) + left);
    }
}

}  // namespace

ProjectedLevels projectLevels(PixelSize pixels, const ShownFractal& shown, const ProjectorZoom& zoom, PenChoice pen,
                              Backdrop backdrop, bool copies, bool strip)
{
    ProjectedLevels out;
    if (!shown || !strip) {
        // With no figure, the empty extent leaves fitFrame at the canvas's own scale, and the
        // raster holds only the backdrop.
        const Extent extent = shown ? extentOf({shown.fractal, shown.nivel, false}) : Extent{};
        ProjectedRaster raster(pixels, extent, zoom, pen, backdrop);
        if (shown)
            drawLevel(raster, *shown.fractal, shown.nivel, copies);
        out.pixels = raster.raster().pixels();
        return out;
    }
    const Rgb back = coloursOf(backdrop).background;
    // Opaque ARGB of the backdrop, so gaps between panels show it: for example, white gives
    // 0xFFFFFFFF.
    out.pixels = PixelBuffer(pixels.width, pixels.height, 0xFF000000U | (back.r << 16U) | (back.g << 8U) | back.b);
    const std::vector<int> levels = stripLevels(*shown.fractal);
    const Extent extent = unionOf(shown.fractal, levels);
    const std::vector<PixelRect> panels =
        stripPanels(pixels.width, pixels.height, static_cast<int>(levels.size()), zoom.wordLines);
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const PixelRect& p = panels[k];
        // Each level's pen as wide as its own strokes allow: the first levels read from further away.
        Extent own = extent;
        own.shortest = extentOf({shown.fractal, levels[k], false}).shortest;
        // Each panel is fitted with a default ProjectorZoom, not the screen's zoom.
        ProjectedRaster raster(PixelSize{p.width, p.height}, own, ProjectorZoom{}, pen, backdrop);
        drawLevel(raster, *shown.fractal, levels[k], copies);
        place(out.pixels, raster.raster().pixels(), p.left, p.top);
        out.labels.push_back({panelLabel(p), levels[k]});
    }
    return out;
}

}  // namespace trevanos
