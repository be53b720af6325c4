// The projector on the page: the figure shown, or the pupil's generator,
// alone on the whole screen with the desktop projector's frame, pens,
// backgrounds, zoom, numbers and keys. The page puts the pixels on its canvas
// and writes the caption, the numbers and the keys in the words of its language.

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "animation/construction.h"
#include "fractal/figure_fractal.h"
#include "fractal/fractal_drawings.h"
#include "logic/projected_levels.h"
#include "logic/projected_raster.h"
#include "shown/shown_model.h"
#include "measure/number_text.h"
#include "page_rgba.h"
#include "page_shown.h"
#include "page_text.h"

using namespace trevanos;
using Json = nlohmann::json;

namespace {

struct Projector {
    PenChoice pen = PenChoice::Medium;
    Backdrop backdrop = kFirstBackdrop;
    ProjectorZoom zoom;
    Extent extent;
    std::unique_ptr<ProjectedRaster> picture;
    std::unique_ptr<Construction> construction;
    std::vector<std::uint32_t> rgba;
    std::string text;
    ProjectedLevels levels;
};

Projector& projector()
{
    static Projector p;
    return p;
}

// A new picture in the frame of what is shown, drawing into the last one's pixels.
ProjectedRaster& newPicture(const ShownFractal& shown, int width, int height)
{
    Projector& p = projector();
    p.extent = shown ? extentOf(shown) : Extent{};
    keepCentreInside(p.zoom, p.extent);
    PixelBuffer recycled = p.picture ? std::move(*p.picture).giveUpPixels() : PixelBuffer(0, 0, 0);
    p.picture = std::make_unique<ProjectedRaster>(PixelSize{std::max(1, width), std::max(1, height)}, p.extent,
                                                  p.zoom, p.pen, p.backdrop, std::move(recycled));
    return *p.picture;
}

}  // namespace

extern "C" {

// The pen (0 fine, 1 medium, 2 thick) and the backdrop (0 grey, 1 white, 2
// black, 3 cream), as T and F step through them.
EMSCRIPTEN_KEEPALIVE int mvpPen() { return static_cast<int>(projector().pen); }
EMSCRIPTEN_KEEPALIVE int mvpBackdrop() { return static_cast<int>(projector().backdrop); }
EMSCRIPTEN_KEEPALIVE void mvpNextPen() { projector().pen = static_cast<PenChoice>((mvpPen() + 1) % 3); }
EMSCRIPTEN_KEEPALIVE void mvpNextBackdrop()
{
    projector().backdrop = static_cast<Backdrop>((mvpBackdrop() + 1) % kBackdrops);
}
// The words' colour on the backdrop, as 0xRRGGBB.
EMSCRIPTEN_KEEPALIVE int mvpInk()
{
    const Rgb c = wordsInk(projector().backdrop);
    return (c.r << 16) | (c.g << 8) | c.b;
}
// The caption's and the numbers' font, in device pixels on a screen that many pixels high.
EMSCRIPTEN_KEEPALIVE int mvpTextPixels(int height) { return readableTextPixels(height); }
// Shows the numbers, in their two lines under the caption, which the figure leaves free; or hides them.
EMSCRIPTEN_KEEPALIVE void mvpShowNumbers(int shown) { projector().zoom.wordLines = wordLinesWith(shown != 0); }
// The backdrop's colour as 0xRRGGBB, for the page's boxes of words over it.
EMSCRIPTEN_KEEPALIVE int mvpBackground()
{
    const Rgb c = coloursOf(projector().backdrop).background;
    return (c.r << 16) | (c.g << 8) | c.b;
}

// The zoom, about a device pixel of a screen of width x height; a drag's move.
EMSCRIPTEN_KEEPALIVE double mvpZoom() { return projector().zoom.zoom; }
EMSCRIPTEN_KEEPALIVE void mvpZoomAbout(double z, double x, double y, int width, int height)
{
    Projector& p = projector();
    zoomAbout(p.zoom, p.extent, width, height, z, x, y);
}
EMSCRIPTEN_KEEPALIVE void mvpPan(double dx, double dy, int width, int height)
{
    Projector& p = projector();
    pan(p.zoom, p.extent, width, height, dx, dy);
}
// A new level or figure is seen whole.
EMSCRIPTEN_KEEPALIVE void mvpUnzoom()
{
    Projector& p = projector();
    p.zoom = ProjectorZoom{.wordLines = p.zoom.wordLines};
}

// What is shown, filling a screen of width x height device pixels; the
// backdrop alone before a figure is drawn.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mvpRender(int generator, int width, int height)
{
    Projector& p = projector();
    p.construction.reset();
    const ShownFractal shown = pageShown(generator);
    ProjectedRaster& picture = newPicture(shown, width, height);
    if (shown)
        shown.fractal->draw(picture.surface(), shown.nivel, shown.previous);
    else
        picture.surface().cls();
    return asRgba(picture.raster(), projector().rgba);
}

// C and L: the level shown with its copies coloured, or the strip of levels
// (coloured too with copies), filling a screen of width x height device
// pixels; the backdrop alone before a figure is drawn. mvpLevelLabels() then
// says where each level of the strip is named.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mvpLevels(int generator, int width, int height, int copies, int strip)
{
    Projector& p = projector();
    p.construction.reset();
    const ShownFractal shown = pageShown(generator);
    p.extent = shown ? extentOf({shown.fractal, shown.nivel, false}) : Extent{};
    keepCentreInside(p.zoom, p.extent);
    p.levels = projectLevels(PixelSize{std::max(1, width), std::max(1, height)}, shown, p.zoom, p.pen, p.backdrop,
                             copies != 0, strip != 0);
    return asRgba(p.levels.pixels, p.rgba);
}
// [[left, top, width, height, nivel], …] in device pixels: the band under each
// level of the strip drawn last, for its "Nivel n" at the caption's size.
EMSCRIPTEN_KEEPALIVE const char* mvpLevelLabels()
{
    Projector& p = projector();
    Json labels = Json::array();
    for (const ProjectedLevels::Label& l : p.levels.labels)
        labels.push_back({l.place.left, l.place.top, l.place.width, l.place.height, l.nivel});
    p.text = labels.dump();
    return p.text.c_str();
}

// The construction on the screen: returns how many strokes it has; then the
// backdrop and the first k strokes, never going back.
EMSCRIPTEN_KEEPALIVE int mvpConstructionStart(int generator, int width, int height)
{
    Projector& p = projector();
    const ShownFractal shown = pageShown(generator);
    if (!shown)
        return 0;
    newPicture(shown, width, height);
    p.construction = std::make_unique<Construction>(constructionOf(shown));
    return static_cast<int>(p.construction->strokes());
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mvpConstructionShow(int k)
{
    Projector& p = projector();
    p.construction->showUpTo(p.picture->surface(), static_cast<std::size_t>(k));
    return asRgba(p.picture->raster(), projector().rgba);
}

// The line of numbers of what is shown, as the model gives it (page_text.h),
// its numbers in the marks of a language; null before anything is drawn.
EMSCRIPTEN_KEEPALIVE const char* mvpNumbers(int generator, const char* language)
{
    Projector& p = projector();
    const ShownFractal shown = pageShown(generator);
    p.text = shown ? pageText(shown.fractal->projectorNumbers(shown.nivel), numberMarks(language)).dump() : "null";
    return p.text.c_str();
}

// The lines F1 lists, as the model gives them: a pupil's generator has no
// figures to choose.
EMSCRIPTEN_KEEPALIVE const char* mvpKeys(int generator)
{
    Projector& p = projector();
    Json lines = Json::array();
    for (const CoreText& line : projectorKeyLines(!generator))
        lines.push_back(pageText(line, kCoreMarks));
    p.text = lines.dump();
    return p.text.c_str();
}

}  // extern "C"
