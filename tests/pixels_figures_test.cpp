#include <QRect>
#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "canvas/twips.h"
#include "raster/qt_text.h"
#include "raster/raster_image.h"
#include "raster/raster_surface.h"
#include "figures/figure_table.h"
#include "measure/box_mask.h"
#include "pixels_support.h"

// The figures as they look on the window's canvas, checked at pixels whose
// colour follows from the figures' coordinates: a twip t lies in pixel t / 15.
namespace trevanos {
namespace {

class FigurePixels : public ::testing::Test {
protected:
    Rgb at(int twipsX, int twipsY) const { return canvas.pixel(twipsX / kTwipsPerPixel, twipsY / kTwipsPerPixel); }
    void draw(int code, int level) { test::drawFigureAt(canvas, code, level); }

    RasterSurface canvas{kFigureCanvasWidth, kFigureCanvasHeight, 1.0, kCanvasGrey, kRed};
};

TEST_F(FigurePixels, SnowflakeLevelOneHasItsThreeVertices)
{
    for (int code : {0, 1}) {
        draw(code, 1);
        EXPECT_EQ(at(2500, 5850), kRed) << code;
        EXPECT_EQ(at(2500, 150), kRed) << code;
        EXPECT_EQ(at(7436, 3000), kRed) << code;
        EXPECT_EQ(at(2500, 3000), kRed) << "the vertical side";
        EXPECT_EQ(at(4000, 3000), kCanvasGrey) << "inside the triangle";
    }
}

TEST_F(FigurePixels, SnowflakeLevelTwoPointsOutAndAntiSnowflakeIn)
{
    draw(0, 2);
    EXPECT_EQ(at(855, 3000), kRed) << "the left point of the star";
    draw(1, 2);
    EXPECT_EQ(at(855, 3000), kCanvasGrey);
    EXPECT_EQ(at(4145, 3000), kRed) << "where the three inward teeth meet";
}

TEST_F(FigurePixels, HilbertGridIsSkyBlueUnderARedCurveInABlackFrame)
{
    draw(4, 1);
    EXPECT_EQ(at(4260, 150), kSkyBlue) << "the vertical grid line, away from the curve";
    EXPECT_EQ(at(7000, 3005), kSkyBlue) << "the horizontal grid line";
    EXPECT_EQ(at(1260, 2000), kBlack) << "the frame's left side";
    EXPECT_EQ(at(4000, 1505), kRed) << "the curve's first stroke";
    EXPECT_EQ(at(5760, 1505), kRed) << "the start dot";
    draw(4, 2);
    EXPECT_EQ(at(2760, 150), kSkyBlue);
}

TEST_F(FigurePixels, CarpetLevelOneIsRedWithAWhiteCentreAndSkyBlueLinesTwoPixelsWide)
{
    draw(7, 1);
    EXPECT_EQ(at(4260, 3005), kWhite) << "the centre";
    EXPECT_EQ(at(3300, 2050), kWhite);
    EXPECT_EQ(at(1300, 5950), kRed) << "the fill";
    EXPECT_EQ(at(7200, 100), kRed);
    EXPECT_EQ(at(1200, 3000), kCanvasGrey) << "left of the square";
    // The dividing line x = 3260 lies in pixel column 217; two pixels wide it
    // takes the columns on either side of its centre, 216 and 217.
    const int row = 5000 / kTwipsPerPixel;
    EXPECT_EQ(canvas.pixel(215, row), kRed);
    EXPECT_EQ(canvas.pixel(216, row), kSkyBlue);
    EXPECT_EQ(canvas.pixel(217, row), kSkyBlue);
    EXPECT_EQ(canvas.pixel(218, row), kRed);
    // The white lines end at y = 4005, the top edge of pixel row 267, so they
    // paint row 266 over the lower dividing line and leave it row 267, the
    // half of it that lies below the centre.
    const int column = 4260 / kTwipsPerPixel;
    EXPECT_EQ(canvas.pixel(column, 266), kWhite) << "the centre painted over the dividing line";
    EXPECT_EQ(canvas.pixel(column, 267), kSkyBlue);
    EXPECT_EQ(canvas.drawWidth(), 1);
}

TEST_F(FigurePixels, CarpetLevelTwoHasNineHolesAndNoDividingLines)
{
    draw(7, 2);
    const int holes[][2] = {{1926, 5339}, {3926, 5339}, {5926, 5339}, {1926, 3339}, {3260, 4005},
                            {5926, 3339}, {1926, 1339}, {3926, 1339}, {5926, 1339}};
    for (const auto& h : holes) {
        const int side = h[0] == 3260 ? 2000 : 666;
        EXPECT_EQ(at(h[0] + side / 2, h[1] - side / 2), kWhite) << h[0] << "," << h[1];
    }
    EXPECT_EQ(at(3260, 5000), kRed);
}

TEST_F(FigurePixels, TreeStrokesAreTwoPixelsWide)
{
    draw(6, 2);
    // The vertical branch from (4000, 3468) up to (4000, 2802): x = 266.67
    // pixels, so the columns 266 and 267 and no others.
    const int row = 3100 / kTwipsPerPixel;
    EXPECT_EQ(canvas.pixel(265, row), kCanvasGrey);
    EXPECT_EQ(canvas.pixel(266, row), kRed);
    EXPECT_EQ(canvas.pixel(267, row), kRed);
    EXPECT_EQ(canvas.pixel(268, row), kCanvasGrey);
    // The long first branch, from the root to (4000, 3468) at 60 degrees from
    // the horizontal: two pixels across it are 2 / sin 60 = 2.3 along a row.
    for (int y = 3600 / kTwipsPerPixel; y < 5000 / kTwipsPerPixel; ++y) {
        int run = 0;
        for (int x = 250; x < 5000 / kTwipsPerPixel; ++x)
            run += canvas.pixel(x, y) == kRed ? 1 : 0;
        EXPECT_TRUE(run == 2 || run == 3) << "row " << y << " has " << run;
    }
    EXPECT_EQ(canvas.drawWidth(), 1) << "the tree sets the pen back";
}

TEST_F(FigurePixels, CurvesRunningOffTheCanvasAreClipped)
{
    // The Sierpinski curve at 8 reaches 133 twips above the canvas; the
    // Hilbert curve at 9 ends 138 twips below it. Both are drawn up to the edge.
    const auto redIn = [this](int row) {
        int red = 0;
        for (int x = 0; x < canvas.widthPixels(); ++x)
            red += canvas.pixel(x, row) == kRed ? 1 : 0;
        return red;
    };
    draw(2, 8);
    EXPECT_GT(redIn(0), 0) << "the curve over the frame's top side";
    EXPECT_EQ(at(8000, 3000), kCanvasGrey) << "right of the curve";
    EXPECT_EQ(at(4000, 6080), kCanvasGrey) << "below the frame";
    draw(4, 9);
    EXPECT_GT(redIn(canvas.heightPixels() - 1), 0);
    EXPECT_EQ(at(8000, 3000), kCanvasGrey);
}

// The frame of the Sierpinski and Hilbert curves is four relative lines. Each
// leaves out the pixel it ends in; the next one starts from it, but at the
// bottom right corner the two touch only diagonally, and the corner is filled.
TEST_F(FigurePixels, FramesAreClosedWithTheirFourCorners)
{
    for (int code : {2, 4}) {
        draw(code, 1);
        for (const auto& [x, y] : {std::pair{1260, 5}, {7260, 5}, {7260, 6005}, {1260, 6005}})
            EXPECT_EQ(at(x, y), kBlack) << "figure " << code << ", corner " << x << "," << y;
    }
    draw(2, 1);
    EXPECT_EQ(test::piecesOf(rasterImage(canvas), kBlack), 1) << "the Sierpinski curve's frame, which nothing crosses";
}

// The carpet's holes keep their height in proportion: a white line paints only
// the rows whose centres it passes, so a hole 2 twips high is painted in about
// 2 cases of 15. Their width does not: a line is a pixel wide wherever it lies
// in its column, so every hole is painted at least a column wide. The share of
// red in the carpet's square (pixels 84 to 483 across, 0 to 399 down) thus
// stays below the true share (8/9)^level, but not far: where the holes are
// under two pixels wide (sides 24, 8 and 2 twips, from level 5 on), those of
// neighbouring squares merge into bands across, and each such depth takes
// about a third of what is left instead of a ninth, leaving (2/3) / (8/9) =
// 3/4 of the share. While every line painted its end pixels, level 7 was white.
TEST_F(FigurePixels, CarpetKeepsItsShareOfRed)
{
    const QRect square(84, 0, 400, 400);
    const struct {
        int level;
        int narrowDepths;  // depths whose holes are under two pixels wide
    } cases[] = {{5, 1}, {6, 2}, {7, 3}};
    for (const auto& c : cases) {
        draw(7, c.level);
        const double share = test::shareOf(rasterImage(canvas), square, kRed);
        const double truth = std::pow(8.0 / 9.0, c.level);
        EXPECT_LE(share, truth + 0.01) << "level " << c.level;
        EXPECT_GE(share, truth * std::pow(0.75, c.narrowDepths)) << "level " << c.level;
    }
}

// Each curve is one polyline in the pen colour, and its pixels are one piece at
// every level while it stays on the canvas (the Sierpinski curve leaves it from
// level 7, the Hilbert curve at 9). Drawn one by one, as QPainter draws them,
// the same lines fall apart where short strokes turn: the Sierpinski curve into
// 3 pieces at level 1 and 2172 at 6, the snowflake into 177 at 7.
struct CurveCase {
    int code;
    int level;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << figureByCode(c.code)->name << " level " << c.level; }

std::vector<CurveCase> curvesOnTheCanvas()
{
    const struct {
        int code;
        int highest;
    } curves[] = {{0, 7}, {1, 7}, {2, 6}, {3, 14}, {4, 8}, {5, 5}};
    std::vector<CurveCase> cases;
    for (const auto& c : curves)
        for (int level = 1; level <= c.highest; ++level)
            cases.push_back({c.code, level});
    return cases;
}

class CurvePixels : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurvePixels, AreOnePiece)
{
    RasterSurface canvas(kFigureCanvasWidth, kFigureCanvasHeight, 1.0, kCanvasGrey, kRed);
    test::drawFigureAt(canvas, GetParam().code, GetParam().level);
    EXPECT_EQ(test::piecesOf(rasterImage(canvas), kRed), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CurvePixels, ::testing::ValuesIn(curvesOnTheCanvas()),
                         [](const auto& info) {
                             return std::string(figureByCode(info.param.code)->name) + "_level_" +
                                    std::to_string(info.param.level);
                         });

// A pen of DrawWidth 1 is one device pixel at every scale, so the finest
// levels keep their structure on a dense screen: the share of red in the
// figure square (x 1260..7260, y 5..6005 twips) stays within these bounds.
// With the pen as wide as a logical pixel, the carpet at level 7 was a white
// square (no red) and the Hilbert curve at level 9 a solid red block.
struct RedShare {
    int code;
    int level;
    double scale;
    double least;
    double most;
};

void PrintTo(const RedShare& r, std::ostream* os)
{
    *os << figureByCode(r.code)->name << " level " << r.level << " at scale " << r.scale;
}

class RedShareAtScale : public ::testing::TestWithParam<RedShare> {};

TEST_P(RedShareAtScale, StaysWithinItsBounds)
{
    const RedShare r = GetParam();
    RasterSurface canvas(kFigureCanvasWidth, kFigureCanvasHeight, r.scale, kCanvasGrey, kRed);
    test::drawFigureAt(canvas, r.code, r.level);
    const auto pixelOf = [&](int twips) { return static_cast<int>(std::floor(twips * r.scale / kTwipsPerPixel)); };
    const QRect square(QPoint(pixelOf(1260), pixelOf(5)), QPoint(pixelOf(7260) - 1, pixelOf(6005) - 1));
    const double share = test::shareOf(rasterImage(canvas), square, kRed);
    EXPECT_GE(share, r.least);
    EXPECT_LE(share, r.most);
}

INSTANTIATE_TEST_SUITE_P(FinestLevels, RedShareAtScale,
                         ::testing::Values(RedShare{7, 7, 1.0, 0.10, 0.50}, RedShare{7, 7, 1.25, 0.10, 0.50},
                                           RedShare{7, 7, 1.5, 0.10, 0.50}, RedShare{7, 7, 2.0, 0.10, 0.50},
                                           RedShare{7, 7, 3.0, 0.10, 0.50}, RedShare{4, 9, 1.0, 0.30, 0.90},
                                           RedShare{4, 9, 1.25, 0.30, 0.90}, RedShare{4, 9, 1.5, 0.30, 0.90},
                                           RedShare{4, 9, 2.0, 0.30, 0.90}, RedShare{4, 9, 3.0, 0.30, 0.90}),
                         [](const auto& info) {
                             const RedShare& r = info.param;
                             return test::wordsAsName(std::string(figureByCode(r.code)->name) + " level " +
                                                  std::to_string(r.level) + " at scale " +
                                                  QString::number(r.scale).toStdString());
                         });


// The box counter's mask is the figure as the raster surface paints it at the
// mask's scale, in the pen's colour and white alone, every pen a pixel wide:
// its count is the red pixels of such a canvas.
class PenAndWhiteOnly final : public Surface {
public:
    explicit PenAndWhiteOnly(Surface& target) : Surface(target.foreColor()), target_(target) {}

protected:
    void onClear() override { target_.cls(); }
    void onDot(float x, float y, Ink ink) override
    {
        if (kept(ink))
            target_.pset(x, y, ink.colour());
    }
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override
    {
        if (kept(ink))
            target_.line(x1, y1, x2, y2, ink.colour());
    }
    void onPrint(std::string_view, PrintMode) override {}

private:
    static bool kept(Ink ink) { return ink.colour() == kRed || ink.colour() == kWhite; }
    Surface& target_;
};

struct MaskCase {
    int code;
    int level;
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << figureByCode(c.code)->name << " level " << c.level; }

class BoxMaskPixels : public ::testing::TestWithParam<MaskCase> {};

TEST_P(BoxMaskPixels, AreTheRasterSurfacesPixels)
{
    constexpr int kSide = 512;
    const MaskCase c = GetParam();
    double pixelsPerTwip = 0;
    const BoxMask mask = drawMask(*figureByCode(c.code), c.level, kSide, &pixelsPerTwip);
    const TwipBounds bounds = penBounds(*figureByCode(c.code), c.level);
    RasterSurface screen(PixelSize{kSide, kSide}, pixelsPerTwip * kTwipsPerPixel, ViewOrigin{bounds.left, bounds.top},
                         kWhite, kRed);
    PenAndWhiteOnly kept(screen);
    test::drawFigureAt(kept, c.code, c.level);
    const QImage image = rasterImage(screen);
    std::int64_t red = 0;
    std::int64_t agree = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const bool on = test::colourAt(image, x, y) == kRed;
            red += on ? 1 : 0;
            agree += on == mask.at(x, y) ? 1 : 0;
        }
    EXPECT_GT(red, kSide);
    EXPECT_EQ(mask.count(), red);
    EXPECT_EQ(agree, std::int64_t{kSide} * kSide);
}

INSTANTIATE_TEST_SUITE_P(Figures, BoxMaskPixels,
                         ::testing::Values(MaskCase{0, 4}, MaskCase{3, 12}, MaskCase{4, 5}, MaskCase{6, 6},
                                           MaskCase{7, 1}, MaskCase{7, 5}),
                         [](const auto& info) {
                             return std::string(figureByCode(info.param.code)->name) + "_level_" +
                                    std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace trevanos
