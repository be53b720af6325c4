#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "animation/figure_as_shown.h"
#include "canvas/drawing.h"
#include "logic/projected_raster.h"
#include "window/projector/projected_picture.h"

namespace trevanos {
namespace {

// The rows a construction's frame hands to the screen hold every pixel its new
// calls change: for every figure, over the level before too, with the thin and
// the thick pen and zoomed in, whatever the frame's size, from a single call
// (a relative line goes on from where the last frame ended) to hundreds.
TEST(ProjectedRows, NewCallsChangeNoPixelOutsideTheirRows)
{
    struct Look {
        const char* name;
        PenChoice pen;
        double zoom;
    };
    const Look looks[] = {{"fine", PenChoice::Fine, 1.0}, {"thick", PenChoice::Thick, 1.0}, {"zoom 3", PenChoice::Medium, 3.0}};
    const std::size_t frames[] = {1, 2, 7, 40, 333};
    for (const Figure& figure : kFigures) {
        const int nivel = std::min(figure.maximum, 4);
        for (const bool previous : {false, true}) {
            Drawing drawing;
            RecordingSurface recorder(drawing, kRed, KeptRuns::Whole);
            drawFigureAsShown(recorder, figure, Int16(nivel), previous);
            recorder.finish();
            const Extent extent = figureExtent(figure, Int16(nivel), previous);
            for (const Look& look : looks) {
                SCOPED_TRACE(std::string(figure.name) + (previous ? " over the level before, " : ", ") + look.name);
                ProjectorZoom zoom;
                zoom.zoom = look.zoom;
                keepCentreInside(zoom, extent);
                ProjectedRaster raster({480, 270}, extent, zoom, look.pen, Backdrop::Grey);
                raster.draw(drawing, 0, 1);
                std::size_t from = 1;
                long outside = 0;
                bool anyShown = false;
                for (std::size_t k = 0; from < drawing.size(); ++k) {
                    const std::size_t to = std::min(drawing.size(), from + frames[k % std::size(frames)]);
                    const std::vector<std::uint32_t> before = raster.raster().pixels().pixels;
                    const RowSpan rows = raster.rowsOf(drawing, from, to);
                    raster.draw(drawing, from, to);
                    const PixelBuffer& after = raster.raster().pixels();
                    for (int y = 0; y < after.height; ++y) {
                        if (y >= rows.first && y <= rows.last)
                            continue;
                        for (int x = 0; x < after.width; ++x) {
                            const std::size_t at = static_cast<std::size_t>(y) * after.width + x;
                            outside += after.pixels[at] != before[at] ? 1 : 0;
                        }
                    }
                    anyShown = anyShown || (!rows.empty() && rows.last - rows.first < after.height - 1);
                    from = to;
                }
                EXPECT_EQ(outside, 0) << "pixels changed outside the rows handed on";
                // Zoomed in, one stroke may cross the whole screen.
                if (look.zoom == 1.0)
                    EXPECT_TRUE(anyShown) << "some frame's rows are fewer than the screen's";
            }
        }
    }
}

}  // namespace
}  // namespace trevanos
