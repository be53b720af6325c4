#include <QImage>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "animation/figure_as_shown.h"
#include "canvas/drawing.h"
#include "canvas/trace_surface.h"
#include "canvas/twips.h"
#include "raster/raster_surface.h"
#include "window/projector/projected_picture.h"

namespace trevanos {
namespace {

const Figure& carpet() { return *figureByCode(static_cast<int>(FigureId::Alfombra)); }

std::string traced(const Drawing& drawing)
{
    std::string text;
    {
        TraceWriter out(text);
        TraceSurface trace(out, kRed);
        drawing.replay(trace);
    }
    return text;
}

long differing(const PixelBuffer& a, const PixelBuffer& b)
{
    if (a.width != b.width || a.height != b.height)
        return -1;
    long n = 0;
    for (std::size_t k = 0; k < a.pixels.size(); ++k)
        n += a.pixels[k] != b.pixels[k] ? 1 : 0;
    return n;
}

struct View {
    const char* name;
    PixelSize pixels;
    double scale;
    ViewOrigin origin;
};

// The whole canvas at scale 1 and on a dense screen, and the middle of the
// figure square as a zoomed window shows it, where a twip is many pixels wide.
const View kViews[] = {
    {"scale 1", {kFigureCanvasWidth / 15, kFigureCanvasHeight / 15}, 1.0, {0, 0}},
    {"scale 2.5", {kFigureCanvasWidth / 6, kFigureCanvasHeight / 6}, 2.5, {0, 0}},
    {"zoom 8", {800, 600}, 8.0, {4260 - 750, 3005 - 560}},
    {"zoom 64", {640, 480}, 64.0, {4260 - 75, 3005 - 56}},
};

// The carpet's calls kept with its runs whole give every surface what the
// same calls kept line by line give it, at every level, alone and over the
// faint level before: the same trace lines, the same pixels in every view
// whether replayed at once or in pieces, and the same projector picture.
TEST(DrawingRuns, CarpetKeptAsRunsReplaysAsItsLines)
{
    std::unique_ptr<ProjectedPicture> lineByLine;
    std::unique_ptr<ProjectedPicture> runByRun;
    for (int level = 0; level <= carpet().maximum; ++level) {
        for (bool previous : {false, true}) {
            SCOPED_TRACE("level " + std::to_string(level) + (previous ? " over the level before" : ""));
            Drawing lines;
            Drawing runs;
            RecordingSurface splitting(lines, kRed);
            RecordingSurface keeping(runs, kRed, KeptRuns::Whole);
            drawFigureAsShown(splitting, carpet(), Int16(level), previous);
            drawFigureAsShown(keeping, carpet(), Int16(level), previous);
            keeping.finish();
            if (level >= 1)
                EXPECT_LT(runs.size(), lines.size()) << "the squares' runs are kept whole";
            EXPECT_EQ(traced(runs), traced(lines));

            for (const View& v : kViews) {
                SCOPED_TRACE(v.name);
                RasterSurface expected(v.pixels, v.scale, v.origin, kCanvasGrey, kRed);
                RasterSurface whole(v.pixels, v.scale, v.origin, kCanvasGrey, kRed);
                RasterSurface inPieces(v.pixels, v.scale, v.origin, kCanvasGrey, kRed);
                lines.replay(expected);
                runs.replay(whole);
                const std::size_t third = runs.size() / 3;
                runs.replay(inPieces, 0, third);
                runs.replay(inPieces, third, 2 * third);
                runs.replay(inPieces, 2 * third, runs.size());
                EXPECT_EQ(differing(whole.pixels(), expected.pixels()), 0);
                EXPECT_EQ(differing(inPieces.pixels(), expected.pixels()), 0);
            }

            const Extent extent = figureExtent(carpet(), Int16(level), previous);
            const auto project = [&](std::unique_ptr<ProjectedPicture>& picture, const Drawing& drawing) {
                picture = std::make_unique<ProjectedPicture>(QSize(1280, 720), extent, ProjectorZoom{},
                                                             PenChoice::Medium, Backdrop::Black, std::move(picture));
                picture->draw(drawing);
                return picture->image();
            };
            EXPECT_TRUE(project(runByRun, runs) == project(lineByLine, lines));
        }
    }
}

}  // namespace
}  // namespace trevanos
