// A canvas that keeps a large redraw whole, as what draws it, against one
// that keeps its calls: the same pixels on the view it draws and on a new
// one, the same trace of what it keeps, and the same pixels for what is drawn
// after it, for each kind of fractal.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "canvas/trace_surface.h"
#include "canvas/twips.h"
#include "figures/figure_table.h"
#include "fractal/figure_fractal.h"
#include "fractal/generator_fractal.h"
#include "fractal/maps_fractal.h"
#include "generator_support.h"
#include "maps/map_presets.h"
#include "raster/canvas_surface.h"

namespace trevanos {
namespace {

std::unique_ptr<RasterSurface> wholeCanvas()
{
    return std::make_unique<RasterSurface>(kFigureCanvasWidth, kFigureCanvasHeight, 1.0, kCanvasGrey, kRed);
}

std::unique_ptr<RasterSurface> zoomed()
{
    return std::make_unique<RasterSurface>(PixelSize{800, 600}, 8.0, ViewOrigin{4260 - 750, 3005 - 560},
                                           kCanvasGrey, kRed);
}

std::string traced(const Drawing& drawing)
{
    std::string text;
    {
        TraceWriter out(text);
        TraceSurface s(out, kRed);
        drawing.replay(s);
    }
    return text;
}

bool samePixels(const CanvasSurface& a, const CanvasSurface& b)
{
    return a.view().pixels().pixels == b.view().pixels().pixels;
}

struct Kept {
    const char* name;
    std::function<std::shared_ptr<const Fractal>()> fractal;
    int nivel;
    bool previous;
};

const Kept kKinds[] = {
    {"the Sierpinski curve", [] { return std::make_shared<FigureFractal>(*figureByCode(static_cast<int>(FigureId::Sierpinski))); }, 7, false},
    {"the carpet, with the level before", [] { return std::make_shared<FigureFractal>(*figureByCode(static_cast<int>(FigureId::Alfombra))); }, 6, true},
    {"the Peano generator", [] { return std::make_shared<GeneratorFractal>(preset("peano.json")); }, 6, false},
    {"a set of maps", [] { return std::make_shared<MapsFractal>(mapPresets()[0]); }, 8, false},
};

TEST(KeptWhole, DrawsAsItsCallsKept)
{
    for (const Kept& k : kKinds) {
        SCOPED_TRACE(k.name);
        const std::shared_ptr<const Fractal> fractal = k.fractal();
        const auto draw = [fractal, k](Surface& s) { fractal->draw(s, k.nivel, k.previous); };
        CanvasSurface whole(wholeCanvas(), kRed);
        CanvasSurface calls(wholeCanvas(), kRed);
        // A pen left from before, which the kept calls start by setting again.
        for (CanvasSurface* c : {&whole, &calls}) {
            c->setForeColor(kSkyBlue);
            c->line(0, 0, 3000, 2000);
        }
        drawWhole(whole, ShownFractal{fractal, k.nivel, k.previous});
        calls.drawWhole(draw, 0);  // too few to keep whole
        ASSERT_LT(whole.drawing().size(), 10u) << "not kept whole";
        EXPECT_TRUE(samePixels(whole, calls));
        EXPECT_EQ(traced(whole.drawing()), traced(calls.drawing()));
        // The pen and the point the redraw left, which a caller draws on from.
        EXPECT_EQ(whole.currentX(), calls.currentX());
        EXPECT_EQ(whole.currentY(), calls.currentY());
        EXPECT_EQ(whole.foreColor(), calls.foreColor());
        EXPECT_EQ(whole.drawWidth(), calls.drawWidth());

        // A line on from where the redraw left the pen, and a new view.
        for (CanvasSurface* c : {&whole, &calls}) {
            c->rline(37, 1);
            c->show(zoomed());
        }
        EXPECT_TRUE(samePixels(whole, calls));
        for (CanvasSurface* c : {&whole, &calls}) {
            c->rline(-5, 300);
            c->show(wholeCanvas());
        }
        EXPECT_TRUE(samePixels(whole, calls));
        // A 4K screen's view, drawn in bands where the machine has cores for them.
        for (CanvasSurface* c : {&whole, &calls})
            c->show(std::make_unique<RasterSurface>(PixelSize{3840, 2160}, 5.0, ViewOrigin{0, 0}, kCanvasGrey, kRed));
        EXPECT_TRUE(samePixels(whole, calls));
        EXPECT_EQ(traced(whole.drawing()), traced(calls.drawing()));
    }
}

}  // namespace
}  // namespace trevanos
