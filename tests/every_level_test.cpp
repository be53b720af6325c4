// Every figure at every level through the raster surface, the way the window
// uses it: one surface for the window's life, cleared before each redraw.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <cstdio>
#include <string>

#include "canvas/null_surface.h"
#include "canvas/twips.h"
#include "raster/raster_surface.h"
#include "figures/figure_table.h"
#include "window/window_logic.h"

using namespace trevanos;

namespace {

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

// FNV-1a over the red, green and blue of every pixel, row by row: the picture
// as it decodes, whatever the file's bytes.
std::uint64_t pixelHash(const QImage& image)
{
    std::uint64_t h = 14695981039346656037ull;
    const auto add = [&h](int byte) {
        h ^= static_cast<std::uint64_t>(byte);
        h *= 1099511628211ull;
    };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            add(qRed(p));
            add(qGreen(p));
            add(qBlue(p));
        }
    }
    return h;
}

struct Kept {
    int code;
    int level;
    std::uint64_t hash;
};

// The pictures at scale 1 as the window has always drawn them, one row per
// figure and level.
constexpr Kept kKeptPictures[] = {
#include "every_level_hashes.inc"
};

}  // namespace

// A redraw on a surface that has drawn before must not differ from a drawing
// on a fresh one: nothing the surface remembers for speed may outlive a clear.
TEST(EveryLevel, RedrawOnAUsedCanvasEqualsAFreshDrawing)
{
    for (double scale : {1.0, 2.0}) {
        RasterSurface used(kFigureCanvasWidth, kFigureCanvasHeight, scale, kGrisLienzo, kRojo);
        for (const Figure& f : kFiguras) {
            for (int level = 1; level <= f.maximum; ++level) {
                RasterSurface fresh(kFigureCanvasWidth, kFigureCanvasHeight, scale, kGrisLienzo, kRojo);
                const QImage expected = drawnOn(fresh, f.code, level);
                ASSERT_EQ(drawnOn(used, f.code, level), expected) << f.name << " " << level << " x" << scale;
                ASSERT_TRUE(hasPen(expected)) << f.name << " " << level;
            }
        }
    }
}

// Every figure at every level keeps its pixels at scale 1: a change to the
// raster surface may make it simpler or faster, never draw a figure otherwise.
TEST(EveryLevel, EveryFigureAtEveryLevelKeepsItsPixels)
{
    RasterSurface canvas(kFigureCanvasWidth, kFigureCanvasHeight, 1.0, kGrisLienzo, kRojo);
    std::string fresh;
    std::size_t row = 0;
    for (const Figure& f : kFiguras) {
        for (int level = 1; level <= f.maximum; ++level, ++row) {
            const std::uint64_t hash = pixelHash(drawnOn(canvas, f.code, level));
            char line[80];
            std::snprintf(line, sizeof line, "    {%d, %d, 0x%016llxull},\n", f.code, level,
                          static_cast<unsigned long long>(hash));
            fresh += line;
            if (row >= std::size(kKeptPictures)) {
                ADD_FAILURE() << "no kept picture for " << f.name << " at level " << level;
                continue;
            }
            const Kept& kept = kKeptPictures[row];
            EXPECT_TRUE(kept.code == f.code && kept.level == level) << "the table is out of order at row " << row;
            EXPECT_EQ(kept.hash, hash) << f.name << " at level " << level << " changed its pixels";
        }
    }
    EXPECT_EQ(row, std::size(kKeptPictures));
    if (HasFailure())
        std::printf("The pictures of this build:\n%s", fresh.c_str());
}
