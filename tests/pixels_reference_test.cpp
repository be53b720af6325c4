#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "canvas/fonts.h"
#include "canvas/painter_surface.h"
#include "canvas/raster_surface.h"
#include "explain/texto.h"
#include "figures/figure_table.h"
#include "pixels_support.h"

// The raster surface and QPainter draw the same calls; they must agree.
//
// How far: QPainter cuts every coordinate to 1/64 pixel before it walks a
// line, the raster surface does not, so at a tie a line end or a pixel of a
// stroke may move by one. Over every figure at levels 1, 2 and the maximum
// that is at most 1.5% of the painted pixels (the Sierpinski curve at 8, where
// each stroke is shorter than a pixel and rounding decides every pixel); so
// no more than 2% may differ. A missing or misplaced stroke shows otherwise:
// its pixels have no pixel of their colour within one pixel in the other
// rendering. Such stray pixels do not occur, except where strokes are shorter
// than a pixel and along the canvas edge, where QPainter clips before it
// rounds: there at most one in two thousand painted pixels.
namespace trevanos {
namespace {

using test::kCanvasHeight;
using test::kCanvasWidth;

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
    const QImage own = raster.image();
    image.setDotsPerMeterX(own.dotsPerMeterX());
    image.setDotsPerMeterY(own.dotsPerMeterY());
    return image;
}

struct FigureCase {
    int code;
    int level;
};

std::vector<FigureCase> everyFigureAtOneTwoAndMaximum()
{
    std::vector<FigureCase> cases;
    for (const Figure& f : kFiguras)
        for (int level : {1, 2, f.maximum})
            cases.push_back({f.code, level});
    return cases;
}

class FigureAgainstQPainter : public ::testing::TestWithParam<FigureCase> {};

TEST_P(FigureAgainstQPainter, Agrees)
{
    const FigureCase c = GetParam();
    RasterSurface raster(kCanvasWidth, kCanvasHeight, 1.0, kGrisLienzo, kRojo);
    test::drawFigureAt(raster, c.code, c.level);

    QImage reference = referenceImage(raster);
    {
        PainterSurface painter(reference, QSizeF(kCanvasWidth, kCanvasHeight), 15.0, kGrisLienzo, kRojo);
        test::drawFigureAt(painter, c.code, c.level);
    }
    expectAgreement(raster.image(), reference, kGrisLienzo);
}

INSTANTIATE_TEST_SUITE_P(EveryFigure, FigureAgainstQPainter, ::testing::ValuesIn(everyFigureAtOneTwoAndMaximum()),
                         [](const auto& info) {
                             return std::string(figureByCode(info.param.code)->name) + "_" +
                                    std::to_string(info.param.level);
                         });

// The explanation box: text, dots and lines two and three pixels wide, dotted lines.
class ExplanationAgainstQPainter : public ::testing::TestWithParam<int> {};

class NoTitle : public TitleLabel {
public:
    void setCaption(std::string_view) override {}
};

TEST_P(ExplanationAgainstQPainter, Agrees)
{
    constexpr int kCajaWidth = 11400;
    constexpr int kCajaHeight = 2020;
    NoTitle label1;
    RasterSurface raster(kCajaWidth, kCajaHeight, 1.0, kBlanco, kNegro);
    raster.setFont(boxFont());
    texto(raster, label1, GetParam());

    QImage reference = referenceImage(raster);
    {
        PainterSurface painter(reference, QSizeF(kCajaWidth, kCajaHeight), 15.0, kBlanco, kNegro);
        painter.setFont(boxFont());
        texto(painter, label1, GetParam());
    }
    expectAgreement(raster.image(), reference, kBlanco);
}

INSTANTIATE_TEST_SUITE_P(EveryFigure, ExplanationAgainstQPainter, ::testing::Range(0, 8));

}  // namespace
}  // namespace trevanos
