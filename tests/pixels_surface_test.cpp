#include <QFont>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "canvas/twips.h"
#include "picture/fonts.h"
#include "raster/qt_text.h"
#include "raster/raster_image.h"
#include "raster/raster_surface.h"
#include "figures/figure_table.h"
#include "pixels_support.h"

// The raster surface as the window uses it: its state, its buffer, its text.
namespace trevanos {
namespace {

int countOf(const RasterSurface& s, Rgb colour)
{
    int n = 0;
    for (int y = 0; y < s.heightPixels(); ++y)
        for (int x = 0; x < s.widthPixels(); ++x)
            n += s.pixel(x, y) == colour ? 1 : 0;
    return n;
}

TEST(RasterSurface, SizeIsFifteenTwipsToThePixelTimesTheScale)
{
    const struct {
        double scale;
        int width;
        int height;
    } cases[] = {{1.0, 569, 407}, {2.0, 1138, 813}, {1.25, 711, 508}};
    for (const auto& c : cases) {
        RasterSurface s(kFigureCanvasWidth, kFigureCanvasHeight, c.scale, kCanvasGrey, kRed);
        EXPECT_EQ(s.widthPixels(), c.width) << c.scale;
        EXPECT_EQ(s.heightPixels(), c.height) << c.scale;
        EXPECT_EQ(rasterImage(s).size(), QSize(c.width, c.height));
        EXPECT_EQ(countOf(s, kCanvasGrey), c.width * c.height) << "a new surface shows its background";
    }
}

TEST(RasterSurface, ImageSharesTheBufferAndSeesLaterDrawing)
{
    RasterSurface s(150, 150, 1.0, kWhite, kBlack);
    const QImage before = rasterImage(s);
    EXPECT_EQ(before.constBits(), rasterImage(s).constBits()) << "no copy per call";
    s.pset(75, 75);
    EXPECT_EQ(test::colourAt(before, 5, 5), kBlack);
}

TEST(RasterSurface, ClearingShowsTheBackgroundAndKeepsThePen)
{
    RasterSurface s(300, 300, 1.0, kWhite, kRed);
    s.setForeColor(kSkyBlue);
    s.setDrawWidth(3);
    s.setDrawStyle(Surface::kDotted);
    s.line(0, 0, 300, 300);
    s.cls();
    EXPECT_EQ(countOf(s, kWhite), 20 * 20);
    EXPECT_EQ(s.foreColor(), kSkyBlue);
    EXPECT_EQ(s.drawWidth(), 3);
    EXPECT_EQ(s.drawStyle(), Surface::kDotted);
    s.pset(150, 150);
    EXPECT_EQ(countOf(s, kSkyBlue), 9) << "the dot after clearing is still three pixels wide";
}

TEST(RasterSurface, ExplicitColourLeavesThePenColour)
{
    RasterSurface s(150, 150, 1.0, kWhite, kRed);
    s.line(0, 15, 150, 15, kBlack);
    s.line(0, 45, 150, 45);
    EXPECT_EQ(s.pixel(3, 1), kBlack);
    EXPECT_EQ(s.pixel(3, 3), kRed);
    EXPECT_EQ(s.foreColor(), kRed);
}

// A line is skipped when it would repaint exactly the pixels of the line just
// before it. These are the cases where a line looks the same but is not.
TEST(RasterSurface, RepaintingTheSameColumnStillDrawsWhatChanged)
{
    RasterSurface s(150, 150, 1.0, kWhite, kRed);
    const float x = 60;  // pixel column 4, as are x = 61 .. 74
    s.line(x, 0, x, 149);

    s.line(x + 1, 0, x + 1, 149, kBlack);  // same pixels, another colour
    EXPECT_EQ(s.pixel(4, 5), kBlack);

    s.pset(x, 75, kWhite);  // something else drawn in between
    s.line(x + 2, 0, x + 2, 149, kBlack);
    EXPECT_EQ(s.pixel(4, 5), kBlack);

    s.line(x + 3, 0, x + 3, 80, kBlack);  // a shorter run in between
    s.line(x + 4, 0, x + 4, 149, kRed);
    EXPECT_EQ(s.pixel(4, 9), kRed);

    s.setDrawWidth(2);  // a wider pen
    s.line(x + 5, 0, x + 5, 149, kRed);
    EXPECT_EQ(s.pixel(3, 5), kRed);

    s.setDrawWidth(1);
    s.line(x + 6, 0, x + 6, 149, kBlack);
    s.cls();  // clearing in between
    s.line(x + 7, 0, x + 7, 149, kBlack);
    EXPECT_EQ(s.pixel(4, 5), kBlack);

    s.line(0, 75, 149, 75, kSkyBlue);  // a row, then a column with the same numbers
    s.line(75, 0, 75, 149, kSkyBlue);
    EXPECT_EQ(s.pixel(5, 2), kSkyBlue);

    s.line(x, 0, x, 149, kBlack);  // a row across the column, then the column again
    s.line(0, 75, 149, 75, kRed);
    s.line(x + 1, 0, x + 1, 149, kBlack);
    EXPECT_EQ(s.pixel(4, 5), kBlack);
}

// The same for slanted lines, which the tree draws forward and back.
TEST(RasterSurface, RetracingALineStillDrawsWhatChanged)
{
    for (int width : {1, 2}) {
        RasterSurface s(150, 150, 1.0, kWhite, kRed);
        s.setDrawWidth(width);
        s.line(0, 0, 149, 149);
        s.line(149, 149, 0, 0, kBlack);  // back, in another colour
        EXPECT_EQ(s.pixel(5, 5), kBlack) << width;

        s.line(0, 149, 149, 0, kSkyBlue);  // across it, then back along it
        s.line(149, 149, 0, 0, kBlack);
        EXPECT_EQ(s.pixel(5, 5), kBlack) << width;

        s.line(0, 75, 149, 75, kSkyBlue);  // a row across it, then it again
        s.line(149, 149, 0, 0, kBlack);
        EXPECT_EQ(s.pixel(5, 5), kBlack) << width;

        s.pset(75, 75, kWhite);  // a dot on it, then it again
        s.line(0, 0, 149, 149, kBlack);
        EXPECT_EQ(s.pixel(5, 5), kBlack) << width;
    }
}

// Text goes through QPainter into the same pixels, at 96 dots per inch.
class RasterText : public ::testing::Test {
protected:
    static QFont pixelSized(int pixels)
    {
        QFont f = boxFont();
        f.setPixelSize(pixels);
        return f;
    }
};

TEST_F(RasterText, NinePointsAreTwelvePixelsAtEveryScale)
{
    for (double scale : {1.0, 2.0}) {
        RasterSurface s(3000, 600, scale, kWhite, kBlack);
        setFont(s, boxFont());
        const QFontMetricsF twelve(pixelSized(static_cast<int>(12 * scale)));
        s.print("Cristal de nieve", PrintMode::End);
        EXPECT_NEAR(s.currentY(), twelve.lineSpacing() * kTwipsPerPixel / scale, kTwipsPerPixel / scale) << scale;
        EXPECT_EQ(s.currentX(), 0.0f);
    }
}

TEST_F(RasterText, PrintDrawsAtTheCurrentPointOverTheBackgroundAndMovesOn)
{
    RasterSurface s(3000, 600, 1.0, kWhite, kBlack);
    setFont(s, boxFont());
    // A red field under the text: the text must not paint its own background.
    s.setDrawWidth(1);
    for (int y = 300; y < 600; y += 15)
        s.line(0, y, 2999, y, kRed);
    s.pset(600, 300, kRed);  // sets the print position
    const int red = countOf(s, kRed);
    s.print("Hilbert", PrintMode::Stay);
    const float width = s.currentX() - 600;
    EXPECT_GT(width, 0.0f);
    EXPECT_EQ(s.currentY(), 300.0f);

    int left = s.widthPixels(), right = -1, top = s.heightPixels(), black = 0;
    for (int y = 0; y < s.heightPixels(); ++y)
        for (int x = 0; x < s.widthPixels(); ++x)
            if (s.pixel(x, y) != kRed && s.pixel(x, y) != kWhite) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                ++black;
            }
    EXPECT_GT(black, 20);
    EXPECT_GE(left, 600 / kTwipsPerPixel);
    EXPECT_GE(top, 300 / kTwipsPerPixel);
    EXPECT_LE(right, static_cast<int>((600 + width) / kTwipsPerPixel) + 1);
    EXPECT_GT(countOf(s, kRed), red - black - 1) << "only glyph pixels replace the red";
    EXPECT_EQ(countOf(s, kWhite), s.widthPixels() * 20) << "nothing painted above the text";
}

// A view of the canvas at scale s (a screen's ratio times a zoom) from a twip
// origin is the same strokes drawn at scale s on the whole canvas, cropped
// where the origin falls: the zoom of the window draws through such a view.
struct ZoomedView {
    int code;
    int level;
    double scale;  // the screen's ratio times the zoom
    int left;      // where the view lies on the whole canvas at that scale, in device pixels
    int top;
};

void PrintTo(const ZoomedView& v, std::ostream* os)
{
    *os << figureByCode(v.code)->name << " level " << v.level << " at scale " << v.scale;
}

class RasterView : public ::testing::TestWithParam<ZoomedView> {};

TEST_P(RasterView, IsTheWholeCanvasAtItsScaleCropped)
{
    const ZoomedView v = GetParam();
    const QSize size(240, 160);
    const QPointF origin(v.left * kTwipsPerPixel / v.scale, v.top * kTwipsPerPixel / v.scale);
    RasterSurface view(pixelSize(size), v.scale, viewOrigin(origin), kCanvasGrey, kRed);
    RasterSurface whole(kFigureCanvasWidth, kFigureCanvasHeight, v.scale, kCanvasGrey, kRed);
    test::drawFigureAt(view, v.code, v.level);
    test::drawFigureAt(whole, v.code, v.level);
    const QImage expected = rasterImage(whole).copy(QRect(QPoint(v.left, v.top), size));
    EXPECT_EQ(rasterImage(view), expected);
    EXPECT_GT(test::shareOf(expected, QRect(QPoint(0, 0), size), kRed), 0.0) << "the view shows the figure";
}

INSTANTIATE_TEST_SUITE_P(Zoomed, RasterView,
                         ::testing::Values(ZoomedView{4, 6, 8.0, 1900, 1300}, ZoomedView{6, 5, 8.0, 2050, 1600},
                                           ZoomedView{3, 10, 3.0, 700, 500}, ZoomedView{7, 4, 6.0, 1200, 900},
                                           ZoomedView{2, 5, 6.0, 1000, 1400}),
                         [](const auto& info) {
                             const ZoomedView& v = info.param;
                             return test::wordsAsName(std::string(figureByCode(v.code)->name) + " level " +
                                                  std::to_string(v.level) + " at scale " +
                                                  std::to_string(static_cast<int>(v.scale)));
                         });

}  // namespace
}  // namespace trevanos
