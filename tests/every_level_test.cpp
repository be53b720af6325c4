// Every figure at every level through the raster surface, the way the window
// uses it: one surface for the window's life, cleared before each redraw.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <cstdio>
#include <string>

#include "canvas/null_surface.h"
#include "canvas/twips.h"
#include "raster/qt_text.h"
#include "raster/raster_image.h"
#include "raster/raster_surface.h"
#include "figures/figure_table.h"
#include "logic/window_logic.h"
#include "support/by_code.h"

using namespace trevanos;

namespace {

QImage drawnOn(RasterSurface& canvas, int figura, int nivel)
{
    NullSurface caja;
    UnshownTitle label1;
    WindowLogic window(canvas, caja, label1);
    window.redrawAt(byCode(figura), nivel);
    return rasterImage(canvas).copy();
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
    {0, 1, 0xaf702c81bed20182ull},
    {0, 2, 0x75a08ebcdf208182ull},
    {0, 3, 0x18fa21075a8e004eull},
    {0, 4, 0x5a826124eb027e01ull},
    {0, 5, 0xe597c77d28991d90ull},
    {0, 6, 0xf4f50aeb8847d3c5ull},
    {0, 7, 0xc80364070ae67b06ull},
    {1, 1, 0xaf702c81bed20182ull},
    {1, 2, 0xa8f72c8ce03a895cull},
    {1, 3, 0xa45e91854767365full},
    {1, 4, 0xa9d49849a5d4af22ull},
    {1, 5, 0xa2a66fef04ac9d69ull},
    {1, 6, 0xa2d9e17e1f34abedull},
    {1, 7, 0x4435e10674ddb075ull},
    {2, 1, 0x63a50bdb91cdcdb1ull},
    {2, 2, 0xaaa150e1d1e8b4e1ull},
    {2, 3, 0xc48d9bd5da6a224cull},
    {2, 4, 0x4cebcefef6dd9906ull},
    {2, 5, 0x5514a2532a534a78ull},
    {2, 6, 0x78b2cb98740273aeull},
    {2, 7, 0xba52454c95d12274ull},
    {2, 8, 0xc10c6fcf59868ba5ull},
    {3, 1, 0x03e87552ac77dfe6ull},
    {3, 2, 0xd8a820fca7e8d5acull},
    {3, 3, 0x912d01d02e9ef919ull},
    {3, 4, 0x6c5c9ca46e886287ull},
    {3, 5, 0xdca5eb6426e20040ull},
    {3, 6, 0x6d6d6cebd20777d8ull},
    {3, 7, 0x6749a3b71555e554ull},
    {3, 8, 0x4ef26c5a89d045d0ull},
    {3, 9, 0xcbf5ff6166105b95ull},
    {3, 10, 0x6741e86ecbd06265ull},
    {3, 11, 0x609aa62e82db668dull},
    {3, 12, 0x2bb8de5ff74eeebfull},
    {3, 13, 0x5500956a91e9ac11ull},
    {3, 14, 0xce957b6e7319f81cull},
    {4, 1, 0x9cd479dc32993ba3ull},
    {4, 2, 0x21d8d0ec40bd2b7full},
    {4, 3, 0xde54be5c7eb8ab75ull},
    {4, 4, 0x0e0de5badf02cb53ull},
    {4, 5, 0xb2c3eb6952e771f9ull},
    {4, 6, 0xa9767b6db56948caull},
    {4, 7, 0xe9c00380dfeea20dull},
    {4, 8, 0xd6cedc9d2d11f33eull},
    {4, 9, 0x50e60bdeaa469bc3ull},
    {5, 1, 0x045f1aecbc7b9769ull},
    {5, 2, 0x18e5a4c9aba8cd37ull},
    {5, 3, 0x191aef83a73f4715ull},
    {5, 4, 0xcbcd28a125da4579ull},
    {5, 5, 0xcbdb94727c4de5d2ull},
    {6, 1, 0x57af8da893e73393ull},
    {6, 2, 0x6a08a47d792f7343ull},
    {6, 3, 0x05a28c552eb78b1dull},
    {6, 4, 0xd0cc4e37ca423158ull},
    {6, 5, 0x97eaf61779141961ull},
    {6, 6, 0x6b67f4a350c20f7bull},
    {6, 7, 0xa706016aa01aeab6ull},
    {6, 8, 0x0c512f4ca96ca23full},
    {6, 9, 0x3a8901c8ada6c0eeull},
    {7, 1, 0x03e1cfc018b55df1ull},
    {7, 2, 0x8633a6ec476cd2bfull},
    {7, 3, 0xbbecbe01619dfbfdull},
    {7, 4, 0xe37d2ce21f1a5ec3ull},
    {7, 5, 0x457480be0a3f4955ull},
    {7, 6, 0x038369b7147e2981ull},
    {7, 7, 0x6685ebfffdac0905ull},
};

}  // namespace

// A redraw on a surface that has drawn before must not differ from a drawing
// on a fresh one: nothing the surface remembers for speed may outlive a clear.
TEST(EveryLevel, RedrawOnAUsedCanvasEqualsAFreshDrawing)
{
    for (double scale : {1.0, 2.0}) {
        RasterSurface used(kFigureCanvasWidth, kFigureCanvasHeight, scale, kCanvasGrey, kRed);
        for (const Figure& f : kFigures) {
            for (int level = 1; level <= f.maximum; ++level) {
                RasterSurface fresh(kFigureCanvasWidth, kFigureCanvasHeight, scale, kCanvasGrey, kRed);
                const QImage expected = drawnOn(fresh, f.code(), level);
                ASSERT_EQ(drawnOn(used, f.code(), level), expected) << f.name << " " << level << " x" << scale;
                ASSERT_TRUE(hasPen(expected)) << f.name << " " << level;
            }
        }
    }
}

// Every figure at every level keeps its pixels at scale 1: a change to the
// raster surface may make it simpler or faster, never draw a figure otherwise.
TEST(EveryLevel, EveryFigureAtEveryLevelKeepsItsPixels)
{
    RasterSurface canvas(kFigureCanvasWidth, kFigureCanvasHeight, 1.0, kCanvasGrey, kRed);
    std::string fresh;
    std::size_t row = 0;
    for (const Figure& f : kFigures) {
        for (int level = 1; level <= f.maximum; ++level, ++row) {
            const std::uint64_t hash = pixelHash(drawnOn(canvas, f.code(), level));
            char line[80];
            std::snprintf(line, sizeof line, "    {%d, %d, 0x%016llxull},\n", f.code(), level,
                          static_cast<unsigned long long>(hash));
            fresh += line;
            if (row >= std::size(kKeptPictures)) {
                ADD_FAILURE() << "no kept picture for " << f.name << " at level " << level;
                continue;
            }
            const Kept& kept = kKeptPictures[row];
            EXPECT_TRUE(kept.code == f.code() && kept.level == level) << "the table is out of order at row " << row;
            EXPECT_EQ(kept.hash, hash) << f.name << " at level " << level << " changed its pixels";
        }
    }
    EXPECT_EQ(row, std::size(kKeptPictures));
    if (HasFailure())
        std::printf("The pictures of this build:\n%s", fresh.c_str());
}
