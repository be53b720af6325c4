#include <QImage>
#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "canvas/twips.h"
#include "picture/fonts.h"
#include "picture/painter_surface.h"
#include "raster/qt_text.h"
#include "raster/raster_image.h"
#include "raster/raster_surface.h"
#include "explain/texto.h"
#include "figures/figure_table.h"
#include "pixels_support.h"
#include "support/by_code.h"

// The raster surface and QPainter draw the same calls; they must agree.
// QPainter draws every line by itself, so the figures go to the raster surface
// through test::LinesOneByOne, without its joins of polylines; the joins are
// checked in pixels_lines_test and pixels_figures_test.
//
// How far: QPainter cuts every coordinate to 1/64 pixel before it walks a
// line; the raster surface does so only to tell steep lines from flat ones, so
// at a tie a pixel of a line or of a wider stroke may move by one. Over every
// figure at levels 1, 2 and the maximum that is at most 1.2% of the painted
// pixels (the tree at 9, whose strokes are two pixels wide); so no more than
// 2% may differ. A missing or
// misplaced stroke shows otherwise: its pixels have no pixel of their colour
// within one pixel in the other rendering. Such stray pixels could come from
// strokes shorter than a pixel along the canvas edge, where QPainter clips
// before it rounds; none occur now, and at most one in two thousand painted
// pixels may.
namespace trevanos {
namespace {


constexpr double kMostDiffering = 0.02;
constexpr long kPaintedPerStray = 2000;

void expectAgreement(const QImage& raster, const QImage& reference, Rgb background)
{
    const test::Difference d = test::compareImages(raster, reference, background);
    EXPECT_GT(d.painted, 0);

    EXPECT_LE(d.share(), kMostDiffering) << d.differing << " of " << d.painted << " painted pixels differ";
    EXPECT_LE(d.stray, d.painted / kPaintedPerStray) << d.stray << " stray pixels";
}

// A QImage as the raster surface's: 96 dpi, so that text has the same size.
QImage referenceImage(const RasterSurface& raster)
{
    QImage image(raster.widthPixels(), raster.heightPixels(), QImage::Format_RGB32);
    const QImage own = rasterImage(raster);
    image.setDotsPerMeterX(own.dotsPerMeterX());
    image.setDotsPerMeterY(own.dotsPerMeterY());
    return image;
}

// Single one-pixel lines on a grid of 64ths of a pixel, the precision QPainter
// keeps, so that both surfaces see the same ends: the raster surface paints as
// many pixels as QPainter for every line, and the same pixels for all but a
// few, where the sampled point falls exactly on a pixel's edge and QPainter's
// fixed-point steps round it the other way (about one line in a thousand).
TEST(OneLineAgainstQPainter, SamePixelsButForTies)
{
    constexpr double kUnit = 64;  // twips per pixel here
    constexpr int kSide = 30;     // pixels
    std::mt19937 random(1440);
    const auto between = [&](int lo, int hi) { return lo + static_cast<int>(random() % (hi - lo + 1)); };
    int lines = 0;
    int differing = 0;
    for (int i = 0; i < 2000; ++i) {
        // Every third line shorter than a pixel.
        const int reach = i % 3 == 0 ? 48 : 6 * 64;
        const float x1 = static_cast<float>(between(6 * 64, 24 * 64));
        const float y1 = static_cast<float>(between(6 * 64, 24 * 64));
        const float x2 = x1 + static_cast<float>(between(-reach, reach));
        const float y2 = y1 + static_cast<float>(between(-reach, reach));

        RasterSurface raster(kSide * 64, kSide * 64, kTwipsPerPixel / kUnit, kWhite, kBlack);
        raster.line(x1, y1, x2, y2);
        QImage reference(kSide, kSide, QImage::Format_RGB32);
        {
            PainterSurface painter(reference, QSizeF(kSide * 64, kSide * 64), kUnit, kWhite, kBlack);
            painter.line(x1, y1, x2, y2);
        }
        const std::string ours = test::asciiArt(rasterImage(raster), kWhite);
        const std::string theirs = test::asciiArt(reference, kWhite);
        ++lines;
        differing += ours == theirs ? 0 : 1;
        EXPECT_EQ(std::count(ours.begin(), ours.end(), '#'), std::count(theirs.begin(), theirs.end(), '#'))
            << "line " << x1 / kUnit << "," << y1 / kUnit << " to " << x2 / kUnit << "," << y2 / kUnit
            << " in pixels\n" << ours << "\n" << theirs;
    }
    EXPECT_LE(differing, lines / 200) << differing << " of " << lines << " lines differ";
}

struct FigureCase {
    int code;
    int level;
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << figureByCode(c.code)->name << " level " << c.level; }

std::vector<FigureCase> everyFigureAtOneTwoAndMaximum()
{
    std::vector<FigureCase> cases;
    for (const Figure& f : kFigures)
        for (int level : {1, 2, f.maximum})
            cases.push_back({f.code(), level});
    return cases;
}

class FigureAgainstQPainter : public ::testing::TestWithParam<FigureCase> {};

TEST_P(FigureAgainstQPainter, Agrees)
{
    const FigureCase c = GetParam();
    RasterSurface raster(kFigureCanvasWidth, kFigureCanvasHeight, 1.0, kCanvasGrey, kRed);
    test::LinesOneByOne oneByOne(raster);
    test::drawFigureAt(oneByOne, c.code, c.level);

    QImage reference = referenceImage(raster);
    {
        PainterSurface painter(reference, QSizeF(kFigureCanvasWidth, kFigureCanvasHeight), kTwipsPerPixel, kCanvasGrey, kRed);
        test::drawFigureAt(painter, c.code, c.level);
    }
    expectAgreement(rasterImage(raster), reference, kCanvasGrey);
}

INSTANTIATE_TEST_SUITE_P(EveryFigure, FigureAgainstQPainter, ::testing::ValuesIn(everyFigureAtOneTwoAndMaximum()),
                         [](const auto& info) {
                             return std::string(figureByCode(info.param.code)->name) + "_level_" +
                                    std::to_string(info.param.level);
                         });

// The explanation box, as the window draws it, joins and all: text, dots, lines
// two and three pixels wide, dotted lines.
class ExplanationAgainstQPainter : public ::testing::TestWithParam<int> {};

TEST_P(ExplanationAgainstQPainter, Agrees)
{
    constexpr int kCajaWidth = 11400;
    constexpr int kCajaHeight = 2020;
    UnshownTitle label1;
    RasterSurface raster(kCajaWidth, kCajaHeight, 1.0, kWhite, kBlack);
    setFont(raster, boxFont());
    texto(raster, label1, byCode(GetParam()).explanation);

    QImage reference = referenceImage(raster);
    {
        PainterSurface painter(reference, QSizeF(kCajaWidth, kCajaHeight), kTwipsPerPixel, kWhite, kBlack);
        painter.setFont(boxFont());
        texto(painter, label1, byCode(GetParam()).explanation);
    }
    expectAgreement(rasterImage(raster), reference, kWhite);
}

INSTANTIATE_TEST_SUITE_P(EveryFigure, ExplanationAgainstQPainter, ::testing::Range(0, 8), [](const auto& info) {
    return "explanation_of_" + std::string(figureByCode(info.param)->name);
});

}  // namespace
}  // namespace trevanos
