// What the page asks of the core: the window's logic without its widgets, the
// figure canvas drawn again at any size from its kept calls, the explanation
// box, and the construction. Pixels come back as RGBA, ready for ImageData.

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/construction.h"
#include "canvas/null_surface.h"
#include "animation/frame_schedule.h"
#include "canvas/twips.h"
#include "canvas_text.h"
#include "page_rgba.h"
#include "page_shown.h"
#include "explain/explanation_table.h"
#include "explain/paragraph.h"
#include "explain/texto.h"
#include "figures/figure_table.h"
#include "fractal/figure_fractal.h"
#include "fractal/fractal_drawings.h"
#include "generator/stem_of_words.h"
#include "logic/page_address.h"
#include "animation/speed_ladder.h"
#include "logic/view_steps.h"
#include "logic/window_logic.h"
#include "measure/number_text.h"
#include "raster/raster_surface.h"
#include "raster/canvas_surface.h"

using namespace trevanos;

namespace {

// The explanation box: 11400 x 2020 twips.
constexpr int kBoxWidthTwips = static_cast<int>(kBoxWidth);
constexpr int kBoxHeightTwips = static_cast<int>(kBoxHeight);

// The view of the figure canvas that the page last asked for.
struct View {
    int width = 1;
    int height = 1;
    double scale = 1, x = 0, y = 0, penScale = 1;
    bool operator==(const View&) const = default;

    std::unique_ptr<RasterSurface> surface() const
    {
        return std::make_unique<RasterSurface>(PixelSize{width, height}, scale, ViewOrigin{x, y}, kCanvasGrey, kRed,
                                               penScale);
    }
};

struct Page {
    // The figure canvas as the desktop's, drawn at once on the view shown, but
    // keeping no calls: a level change is far more common on the page than a
    // new view, which is drawn again from the figure.
    View view;
    CanvasSurface picture1{view.surface(), kRed, KeptCalls::None};
    NullSurface caja{kBlack};
    UnshownTitle label1;
    WindowLogic logic{picture1, caja, label1};
    std::unique_ptr<Construction> construction;
    ConstructionSpeed speed;
    std::shared_ptr<const Fractal> speedOf;  // the fractal the pupil's speed steps were taken on
    std::unique_ptr<RasterSurface> constructionView;
    std::vector<std::uint32_t> rgba;
    std::string text;

    Page()
    {
        // The page explains a figure itself, in its own language and size.
        logic.explainer = [](Surface&, TitleLabel&, const Figure&) {};
    }
};

Page& page()
{
    static Page p;
    return p;
}

const Figure& figureAt(int code)
{
    const Figure* f = figureByCode(code);
    return f ? *f : kFigures.front();
}

}  // namespace

int trevanos::pageFigureCode() { return page().logic.figura().code(); }

ShownFractal trevanos::pageFigure()
{
    const WindowLogic& logic = page().logic;
    if (!logic.drawn())
        return {};
    return {std::make_shared<FigureFractal>(logic.figura()), logic.nivel().value(), logic.showsPrevious()};
}

extern "C" {

EMSCRIPTEN_KEEPALIVE int mvFigures() { return static_cast<int>(kFigures.size()); }
EMSCRIPTEN_KEEPALIVE int mvMaximum(int code) { return figureAt(code).maximum; }
EMSCRIPTEN_KEEPALIVE int mvCanvasWidth() { return kFigureCanvasWidth; }
EMSCRIPTEN_KEEPALIVE int mvCanvasHeight() { return kFigureCanvasHeight; }
EMSCRIPTEN_KEEPALIVE int mvBoxWidth() { return kBoxWidthTwips; }
EMSCRIPTEN_KEEPALIVE int mvBoxHeight() { return kBoxHeightTwips; }

// The figure's caption, title and paragraph in Spanish, as the translations know them.
EMSCRIPTEN_KEEPALIVE const char* mvCaption(int code)
{
    page().text = std::string(figureAt(code).caption);
    return page().text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* mvTitle(int code)
{
    page().text = std::string(figureAt(code).explanation.title);
    return page().text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* mvParagraph(int code)
{
    page().text = std::string(figureAt(code).explanation.paragraph);
    return page().text.c_str();
}

// A number as the desktop writes it in a language ("es", "en", ...): with so
// many decimals, or to so many significant figures.
EMSCRIPTEN_KEEPALIVE const char* mvNumber(double v, int decimals, const char* language)
{
    page().text = fixedNumber(v, decimals, numberMarks(language));
    return page().text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* mvSignificant(double v, int figures, const char* language)
{
    page().text = significantNumber(v, figures, numberMarks(language));
    return page().text.c_str();
}

// A file's name without its ending, from any words, as the desktop names its files.
EMSCRIPTEN_KEEPALIVE const char* mvFileStem(const char* words)
{
    page().text = fileStemFrom(words);
    return page().text.c_str();
}

// The same, or, for words that give none, the other words' (fileStemOr).
EMSCRIPTEN_KEEPALIVE const char* mvFileStemOr(const char* words, const char* otherwise)
{
    page().text = fileStemOr(words, otherwise);
    return page().text.c_str();
}

// The page's address, read by the rules of logic/page_address.h: -1 (a scale
// of 0) where the address gives nothing the page can take.
EMSCRIPTEN_KEEPALIVE int mvAddressFigure(const char* text) { return addressFigure(text).value_or(-1); }
EMSCRIPTEN_KEEPALIVE int mvAddressLevel(int code, const char* text) { return addressLevel(code, text).value_or(-1); }
EMSCRIPTEN_KEEPALIVE double mvAddressScale(const char* text) { return addressScale(text).value_or(0); }

// The window's handlers.
EMSCRIPTEN_KEEPALIVE void mvChoose(int code) { page().logic.choose(figureAt(code)); }
EMSCRIPTEN_KEEPALIVE void mvIncrease() { page().logic.increaseLevel(); }
EMSCRIPTEN_KEEPALIVE void mvDecrease() { page().logic.decreaseLevel(); }
// A level outside the figure's range is brought into it: the drivers recurse
// once a level, and a level is an Int16.
EMSCRIPTEN_KEEPALIVE void mvRedrawAt(int code, int level)
{
    const Figure& figure = figureAt(code);
    page().logic.redrawAt(figure, Int16(std::clamp(level, 1, figure.maximum)));
}
EMSCRIPTEN_KEEPALIVE void mvShowPrevious(int on)
{
    page().logic.setShowPrevious(on != 0);
    page().logic.dibujo();
}
EMSCRIPTEN_KEEPALIVE int mvFigure() { return page().logic.figura().code(); }
EMSCRIPTEN_KEEPALIVE int mvLevel() { return page().logic.nivel().value(); }
// Whether a figure is on the canvas: what "Medidas" waits for, as on the desktop.
EMSCRIPTEN_KEEPALIVE int mvDrawn() { return page().logic.drawn() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int mvShowsPrevious() { return page().logic.showsPrevious() ? 1 : 0; }
// The level display as the window shows it, "1" before any redraw.
EMSCRIPTEN_KEEPALIVE const char* mvLevelCaption() { return page().logic.levelCaption().c_str(); }

// The desktop's steps, so that the page zooms and plays as the program does:
// one step of the zoom (the wheel's notch, Ctrl++), and the construction's
// speeds in strokes a second, step 0 the slowest.
EMSCRIPTEN_KEEPALIVE double mvZoomStep() { return kZoomStep; }
EMSCRIPTEN_KEEPALIVE int mvSpeedSteps() { return kSpeedSteps; }
EMSCRIPTEN_KEEPALIVE double mvSpeed(int step) { return speedStep(std::clamp(step, 0, kSpeedSteps - 1)); }

// The page's construction speed, chosen and stepped as the desktop's player
// does: fitted to the strokes, the pupil's steps kept from one construction of
// the figure shown (a generator where `generator`) to the next, dropped on
// another. Each returns the strokes a second now.
EMSCRIPTEN_KEEPALIVE double mvSpeedFit(double strokes, int generator)
{
    Page& p = page();
    const ShownFractal shown = pageShown(generator);
    if (shown && !(p.speedOf && shown.fractal->sameAs(*p.speedOf))) {
        p.speed.forgetSteps();
        p.speedOf = shown.fractal;
    }
    p.speed.fitTo(static_cast<std::size_t>(std::max(0.0, strokes)));
    return page().speed.strokesPerSecond();
}
EMSCRIPTEN_KEEPALIVE double mvSpeedFaster()
{
    page().speed.faster();
    return page().speed.strokesPerSecond();
}
EMSCRIPTEN_KEEPALIVE double mvSpeedSlower()
{
    page().speed.slower();
    return page().speed.strokesPerSecond();
}

// The figure canvas as `width` x `height` device pixels from the twip point
// (x, y) on, at `scale` pixels per logical pixel, wide pens at penScale:
// drawn again only when the view is not the last one.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mvRender(int width, int height, double scale, double x, double y,
                                                  double penScale)
{
    Page& p = page();
    const View asked{width, height, scale, x, y, penScale};
    if (asked != p.view) {
        p.view = asked;
        p.picture1.show(asked.surface());
        if (p.logic.drawn())
            p.logic.dibujo();
    }
    return asRgba(p.picture1.view(), page().rgba);
}

// The explanation box of a figure at a scale, its size mvBoxWidth() x
// mvBoxHeight() twips; an empty paragraph is the box's own Spanish. The text
// reaches the page through Module.text.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mvExplain(int code, double scale, const char* title, const char* paragraph)
{
    RasterSurface caja(kBoxWidthTwips, kBoxHeightTwips, scale, kWhite, kBlack);
    caja.setText(std::make_unique<CanvasText>(caja.scale()));
    UnshownTitle label1;
    const Figure& figure = figureAt(code);
    if (*paragraph == '\0')
        texto(caja, label1, figure.explanation);
    else
        explainParagraph(caja, label1, figure.explanation, title, paragraph);
    return asRgba(caja, page().rgba);
}
EMSCRIPTEN_KEEPALIVE int mvBoxPixelsWide(double scale) { return RasterSurface(kBoxWidthTwips, 1, scale, kWhite, kBlack).widthPixels(); }
EMSCRIPTEN_KEEPALIVE int mvBoxPixelsHigh(double scale) { return RasterSurface(1, kBoxHeightTwips, scale, kWhite, kBlack).heightPixels(); }

// The construction of the figure shown, or of the pupil's generator, on a
// view as mvRender's: returns how many strokes it has.
EMSCRIPTEN_KEEPALIVE int mvConstructionStart(int generator, int width, int height, double scale, double x, double y,
                                             double penScale)
{
    Page& p = page();
    const ShownFractal shown = pageShown(generator);
    if (!shown)
        return 0;
    p.construction = std::make_unique<Construction>(constructionOf(shown));
    p.constructionView =
        std::make_unique<RasterSurface>(PixelSize{width, height}, scale, ViewOrigin{x, y}, kCanvasGrey, kRed, penScale);
    return static_cast<int>(p.construction->strokes());
}
// The backdrop and the first k strokes.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mvConstructionShow(int k)
{
    Page& p = page();
    p.construction->showUpTo(*p.constructionView, static_cast<std::size_t>(k));
    return asRgba(*p.constructionView, page().rgba);
}

}  // extern "C"
