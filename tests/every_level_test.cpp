// Every figure at every level through the raster surface, the way the window
// uses it: one surface for the window's life, cleared before each redraw.
#include <gtest/gtest.h>

#include <QImage>

#include "canvas/null_surface.h"
#include "raster/raster_surface.h"
#include "figures/figure_table.h"
#include "window/window_logic.h"

using namespace trevanos;

namespace {

constexpr int kWidth = 8535;
constexpr int kHeight = 6100;

QImage drawnOn(RasterSurface& canvas, int figura, int nivel)
{
    NullSurface caja;
    UnshownTitle label1;
    WindowLogic window(canvas, caja, label1);
    window.redrawAt(figura, nivel);
    return canvas.image().copy();
}

bool hasPen(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 0, 0))
                return true;
    return false;
}

}  // namespace

// A redraw on a surface that has drawn before must not differ from a drawing
// on a fresh one: nothing the surface remembers for speed may outlive a clear.
TEST(EveryLevel, RedrawOnAUsedCanvasEqualsAFreshDrawing)
{
    for (double scale : {1.0, 2.0}) {
        RasterSurface used(kWidth, kHeight, scale, kGrisLienzo, kRojo);
        for (const Figure& f : kFiguras) {
            for (int level = 1; level <= f.maximum; ++level) {
                RasterSurface fresh(kWidth, kHeight, scale, kGrisLienzo, kRojo);
                const QImage expected = drawnOn(fresh, f.code, level);
                ASSERT_EQ(drawnOn(used, f.code, level), expected) << f.name << " " << level << " x" << scale;
                ASSERT_TRUE(hasPen(expected)) << f.name << " " << level;
            }
        }
    }
}
