#include <gtest/gtest.h>

#include "canvas/raster_surface.h"
#include "pixels_support.h"

// The figures as they look on the window's canvas, checked at pixels whose
// colour follows from the figures' coordinates: a twip t lies in pixel t / 15.
namespace trevanos {
namespace {

using test::kCanvasHeight;
using test::kCanvasWidth;

class FigurePixels : public ::testing::Test {
protected:
    Rgb at(int twipsX, int twipsY) const { return canvas.pixel(twipsX / 15, twipsY / 15); }
    void draw(int code, int level) { test::drawFigureAt(canvas, code, level); }

    RasterSurface canvas{kCanvasWidth, kCanvasHeight, 1.0, kGrisLienzo, kRojo};
};

TEST_F(FigurePixels, SnowflakeLevelOneHasItsThreeVertices)
{
    for (int code : {0, 1}) {
        draw(code, 1);
        EXPECT_EQ(at(2500, 5850), kRojo) << code;
        EXPECT_EQ(at(2500, 150), kRojo) << code;
        EXPECT_EQ(at(7436, 3000), kRojo) << code;
        EXPECT_EQ(at(2500, 3000), kRojo) << "the vertical side";
        EXPECT_EQ(at(4000, 3000), kGrisLienzo) << "inside the triangle";
    }
}

TEST_F(FigurePixels, SnowflakeLevelTwoPointsOutAndAntiSnowflakeIn)
{
    draw(0, 2);
    EXPECT_EQ(at(855, 3000), kRojo) << "the left point of the star";
    draw(1, 2);
    EXPECT_EQ(at(855, 3000), kGrisLienzo);
    EXPECT_EQ(at(4145, 3000), kRojo) << "where the three inward teeth meet";
}

TEST_F(FigurePixels, HilbertGridIsCelesteUnderARedCurveInABlackFrame)
{
    draw(4, 1);
    EXPECT_EQ(at(4260, 150), kCeleste) << "the vertical grid line, away from the curve";
    EXPECT_EQ(at(7000, 3005), kCeleste) << "the horizontal grid line";
    EXPECT_EQ(at(1260, 2000), kNegro) << "the frame's left side";
    EXPECT_EQ(at(4000, 1505), kRojo) << "the curve's first stroke";
    EXPECT_EQ(at(5760, 1505), kRojo) << "the start dot";
    draw(4, 2);
    EXPECT_EQ(at(2760, 150), kCeleste);
}

TEST_F(FigurePixels, CarpetLevelOneIsRedWithAWhiteCentreAndCelesteLinesTwoPixelsWide)
{
    draw(7, 1);
    EXPECT_EQ(at(4260, 3005), kBlanco) << "the centre";
    EXPECT_EQ(at(3300, 2050), kBlanco);
    EXPECT_EQ(at(1300, 5950), kRojo) << "the fill";
    EXPECT_EQ(at(7200, 100), kRojo);
    EXPECT_EQ(at(1200, 3000), kGrisLienzo) << "left of the square";
    // The dividing line x = 3260 lies in pixel column 217; two pixels wide it
    // takes the columns on either side of its centre, 216 and 217.
    const int row = 5000 / 15;
    EXPECT_EQ(canvas.pixel(215, row), kRojo);
    EXPECT_EQ(canvas.pixel(216, row), kCeleste);
    EXPECT_EQ(canvas.pixel(217, row), kCeleste);
    EXPECT_EQ(canvas.pixel(218, row), kRojo);
    EXPECT_EQ(at(4260, 4005), kBlanco) << "the centre painted over the dividing lines";
    EXPECT_EQ(canvas.drawWidth(), 1);
}

TEST_F(FigurePixels, CarpetLevelTwoHasNineHolesAndNoDividingLines)
{
    draw(7, 2);
    const int holes[][2] = {{1926, 5339}, {3926, 5339}, {5926, 5339}, {1926, 3339}, {3260, 4005},
                            {5926, 3339}, {1926, 1339}, {3926, 1339}, {5926, 1339}};
    for (const auto& h : holes) {
        const int side = h[0] == 3260 ? 2000 : 666;
        EXPECT_EQ(at(h[0] + side / 2, h[1] - side / 2), kBlanco) << h[0] << "," << h[1];
    }
    EXPECT_EQ(at(3260, 5000), kRojo);
}

TEST_F(FigurePixels, TreeStrokesAreTwoPixelsWide)
{
    draw(6, 2);
    // The vertical branch from (4000, 3468) up to (4000, 2802): x = 266.67
    // pixels, so the columns 266 and 267 and no others.
    const int row = 3100 / 15;
    EXPECT_EQ(canvas.pixel(265, row), kGrisLienzo);
    EXPECT_EQ(canvas.pixel(266, row), kRojo);
    EXPECT_EQ(canvas.pixel(267, row), kRojo);
    EXPECT_EQ(canvas.pixel(268, row), kGrisLienzo);
    // The long first branch, from the root to (4000, 3468) at 60 degrees from
    // the horizontal: two pixels across it are 2 / sin 60 = 2.3 along a row.
    for (int y = 3600 / 15; y < 5000 / 15; ++y) {
        int run = 0;
        for (int x = 250; x < 5000 / 15; ++x)
            run += canvas.pixel(x, y) == kRojo ? 1 : 0;
        EXPECT_TRUE(run == 2 || run == 3) << "row " << y << " has " << run;
    }
    EXPECT_EQ(canvas.drawWidth(), 1) << "the tree sets the pen back";
}

TEST_F(FigurePixels, CurvesRunningOffTheCanvasAreClipped)
{
    // The Sierpinski curve at 8 reaches 133 twips above the canvas; the
    // Hilbert curve at 9 ends 138 twips below it. Both are drawn up to the edge.
    draw(2, 8);
    EXPECT_EQ(at(4000, 0), kRojo);
    EXPECT_EQ(at(8000, 3000), kGrisLienzo) << "right of the curve";
    EXPECT_EQ(at(4000, 6080), kGrisLienzo) << "below the frame";
    draw(4, 9);
    int bottomRow = 0;
    for (int x = 0; x < canvas.widthPixels(); ++x)
        bottomRow += canvas.pixel(x, canvas.heightPixels() - 1) == kRojo ? 1 : 0;
    EXPECT_GT(bottomRow, 0);
    EXPECT_EQ(at(8000, 3000), kGrisLienzo);
}

}  // namespace
}  // namespace trevanos
