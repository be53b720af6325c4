#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "animation/construction.h"
#include "animation/figure_as_shown.h"
#include "canvas/trace_surface.h"
#include "canvas/twips.h"
#include "raster/canvas_surface.h"

namespace trevanos {
namespace {

const Figure& carpet() { return *figureByCode(static_cast<int>(FigureId::Alfombra)); }

std::unique_ptr<RasterSurface> wholeCanvas()
{
    return std::make_unique<RasterSurface>(kFigureCanvasWidth, kFigureCanvasHeight, 1.0, kCanvasGrey, kRed);
}

std::unique_ptr<RasterSurface> zoomed()
{
    return std::make_unique<RasterSurface>(PixelSize{800, 600}, 8.0, ViewOrigin{4260 - 750, 3005 - 560},
                                           kCanvasGrey, kRed);
}

template <typename Draw>
std::string traced(Draw draw)
{
    std::string text;
    {
        TraceWriter out(text);
        TraceSurface s(out, kRed);
        draw(s);
    }
    return text;
}

bool samePixels(const RasterSurface& a, const RasterSurface& b) { return a.pixels().pixels == b.pixels().pixels; }

// The canvas keeps the carpet's runs whole: what it shows, a new view drawn
// from what it kept, and what it kept on a trace are what the same calls
// drawn directly give.
TEST(CanvasSurface, CarpetKeptWholeDrawsAsItsLines)
{
    for (int level : {2, 7}) {
        SCOPED_TRACE("level " + std::to_string(level));
        CanvasSurface canvas(wholeCanvas(), kRed);
        const auto draw = [level](Surface& s) { drawFigureAsShown(s, carpet(), Int16(level)); };
        draw(canvas);
        std::unique_ptr<RasterSurface> direct = wholeCanvas();
        draw(*direct);
        EXPECT_TRUE(samePixels(canvas.view(), *direct));

        // The kept calls start after the clearing.
        const std::string kept = traced([&](Surface& s) { canvas.drawing().replay(s); });
        const std::string all = traced(draw);
        EXPECT_EQ(kept, all.substr(all.find('\n') + 1));

        canvas.show(zoomed());
        std::unique_ptr<RasterSurface> directZoomed = zoomed();
        draw(*directZoomed);
        EXPECT_TRUE(samePixels(canvas.view(), *directZoomed));
    }
}

// Shown stroke by stroke, a step may end inside a run: the view and the kept
// calls read then already hold its lines.
TEST(CanvasSurface, ReadInsideARunHoldsItsLinesSoFar)
{
    Construction construction = Construction::of(carpet(), Int16(2), false);
    CanvasSurface canvas(wholeCanvas(), kRed);
    Construction lineByLine = Construction::of(carpet(), Int16(2), false);
    std::unique_ptr<RasterSurface> direct = wholeCanvas();
    for (std::size_t k = 1; k < construction.strokes(); k += 37) {
        SCOPED_TRACE("stroke " + std::to_string(k));
        construction.showUpTo(canvas, k);
        lineByLine.showUpTo(*direct, k);
        ASSERT_TRUE(samePixels(canvas.view(), *direct));
        std::unique_ptr<RasterSurface> again = wholeCanvas();
        canvas.drawing().replay(*again);
        ASSERT_TRUE(samePixels(*again, *direct));
    }
}

// A clearing in the middle of a run keeps none of its lines.
TEST(CanvasSurface, ClearingForgetsTheRunItCuts)
{
    CanvasSurface canvas(wholeCanvas(), kRed);
    for (float x = 100; x < 140; x += 1)
        canvas.line(x, 200, x, 900, kWhite);
    (void)canvas.drawing();  // the run so far kept
    for (float x = 140; x < 160; x += 1)
        canvas.line(x, 200, x, 900, kWhite);
    canvas.cls();
    canvas.pset(300, 300);
    EXPECT_EQ(traced([&](Surface& s) { canvas.drawing().replay(s); }),
              traced([](Surface& s) { s.pset(300, 300); }));
    std::unique_ptr<RasterSurface> direct = wholeCanvas();
    direct->cls();
    direct->pset(300, 300);
    EXPECT_TRUE(samePixels(canvas.view(), *direct));
}

// A canvas that keeps no calls draws on its view as one that keeps them, and
// shows a new view blank but for its pen, for its owner to draw again.
TEST(CanvasSurface, KeepingNoCallsDrawsTheSameAndShowsANewViewBlank)
{
    const Figure& sierpinski = *figureByCode(static_cast<int>(FigureId::Sierpinski));
    const struct {
        const Figure& figure;
        int level;
        bool previous;  // the level before, faint: the pen changes on the way
    } cases[] = {{carpet(), 7, false}, {sierpinski, 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.figure.name) + " " + std::to_string(c.level));
        const auto draw = [&c](Surface& s) { drawFigureAsShown(s, c.figure, Int16(c.level), c.previous); };
        CanvasSurface canvas(wholeCanvas(), kRed, KeptCalls::None);
        draw(canvas);
        std::unique_ptr<RasterSurface> direct = wholeCanvas();
        draw(*direct);
        EXPECT_TRUE(samePixels(canvas.view(), *direct));
        EXPECT_TRUE(canvas.drawing().empty());

        canvas.show(zoomed());
        EXPECT_TRUE(samePixels(canvas.view(), *zoomed())) << "blank";
        draw(canvas);
        std::unique_ptr<RasterSurface> directZoomed = zoomed();
        draw(*directZoomed);
        EXPECT_TRUE(samePixels(canvas.view(), *directZoomed));
    }
    // The pen goes on to the new view.
    CanvasSurface canvas(wholeCanvas(), kRed, KeptCalls::None);
    canvas.setForeColor(kWhite);
    canvas.setDrawWidth(3);
    canvas.show(zoomed());
    canvas.line(4000, 3000, 4100, 3000);
    std::unique_ptr<RasterSurface> direct = zoomed();
    direct->setForeColor(kWhite);
    direct->setDrawWidth(3);
    direct->line(4000, 3000, 4100, 3000);
    EXPECT_TRUE(samePixels(canvas.view(), *direct));
}

}  // namespace
}  // namespace trevanos
