#include <QImage>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>

#include "canvas/twips.h"
#include "generator/generator_curve.h"
#include "generator_support.h"
#include "pixels_support.h"
#include "raster/raster_image.h"
#include "raster/raster_surface.h"
#include "reference_surface.h"

namespace trevanos {
namespace {

struct View {
    const char* name;
    int width;  // pixels
    int height;
    double scale;
};

// The window at scale 1 and a 4K screen showing the whole canvas: a preset's
// deepest levels are mostly strokes too short to reach a pixel's centre.
const View kViews[] = {
    {"scale 1", 569, 407, 1.0},
    {"4K", 3840, 2160,
     std::min(3840.0 * kTwipsPerPixel / kFigureCanvasWidth, 2160.0 * kTwipsPerPixel / kFigureCanvasHeight)},
};

// Every preset at the deepest level within a few hundred thousand strokes
// paints on the raster surface the pixels the plain reference paints.
TEST(GeneratorPixels, DeepLevelsAsTheReferenceDrawsThem)
{
    for (const char* file : kPresetFiles) {
        const Generator g = preset(file);
        const Placement place = placementOf(g);
        const int nivel = highestLevel(g, 300'000);
        for (const View& v : kViews) {
            SCOPED_TRACE(std::string(file) + " level " + std::to_string(nivel) + " at " + v.name);
            RasterSurface fast(PixelSize{v.width, v.height}, v.scale, ViewOrigin{0, 0}, kCanvasGrey, kRed);
            test::ReferenceSurface plain({v.width, v.height, v.scale}, kCanvasGrey, kRed);
            fast.cls();
            plain.cls();
            drawGenerator(g, nivel, place, fast);
            drawGenerator(g, nivel, place, plain);
            const QImage a = rasterImage(fast);
            const QImage b = plain.image();
            const test::Difference d = test::compareImages(a, b, kCanvasGrey);
            EXPECT_EQ(d.differing, 0) << "of " << d.painted << " pixels painted";
            EXPECT_GT(d.painted, 0);
        }
    }
}

}  // namespace
}  // namespace trevanos
