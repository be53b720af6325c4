#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <memory>

#include "export/maps_points.h"
#include "export/worksheet.h"
#include "fractal/maps_fractal.h"
#include "maps/chaos_points.h"
#include "maps/map_levels.h"
#include "maps/map_presets.h"
#include "support/recorder.h"

using namespace trevanos;
using trevanos::test::Recorder;

namespace {

// Every preset through what a face asks of any fractal.
class MapsAsFractal : public testing::TestWithParam<std::size_t> {
protected:
    const MapSet& set() const { return mapPresets()[GetParam()]; }
};

TEST_P(MapsAsFractal, DrawsEachLevelAsItsQuadrilateralsInsideTheSquare)
{
    const MapsFractal fractal(set());
    const long long maps = static_cast<long long>(set().maps.size());
    ASSERT_GE(fractal.highest(), 3);
    for (int nivel : {1, 2, fractal.highest()}) {
        Recorder r;
        fractal.draw(r, nivel);
        EXPECT_EQ(r.clears, 1);
        EXPECT_EQ(static_cast<long long>(r.penStrokes().size()), 4 * quadsAt(set(), nivel)) << nivel;
        // In the square every kind is placed in, from 1260 twips across.
        for (const auto& s : r.strokes)
            for (const auto& p : {s.from, s.to}) {
                ASSERT_GE(p.x, 1260 - 0.5);
                ASSERT_LE(p.x, 7260 + 0.5);
                ASSERT_GE(p.y, 5 - 0.5);
                ASSERT_LE(p.y, 6005 + 0.5);
            }
    }
    Recorder faint;
    fractal.draw(faint, 3, true);
    EXPECT_EQ(static_cast<long long>(faint.strokes.size()), 4 * (quadsAt(set(), 3) + quadsAt(set(), 2)));
    EXPECT_EQ(fractal.copies(3), maps);
    EXPECT_EQ(fractal.copies(1), 0);
}

TEST_P(MapsAsFractal, TableAndDimensionAgreeWithTheMaps)
{
    const MapsFractal fractal(set());
    const MeasureTable& t = fractal.measures();
    ASSERT_GE(t.rows.size(), 3U);
    double areaSum = 0;
    for (const AffineMap& m : set().maps)
        areaSum += std::fabs(m.det());
    const double l = fractal.place().scale;
    for (std::size_t i = 0; i + 1 < t.rows.size(); ++i) {
        const MeasureRow& row = t.rows[i];
        EXPECT_EQ(row.nivel, static_cast<int>(i) + 1);
        EXPECT_EQ(row.pieces, std::pow(static_cast<double>(set().maps.size()), row.nivel));
        EXPECT_NEAR(*row.area, std::pow(areaSum, row.nivel) * l * l, 1e-6 * l * l);
    }
    EXPECT_TRUE(t.rows.back().limit());
    const FractalDimension d = fractal.dimension();
    ASSERT_TRUE(d.value);
    EXPECT_FALSE(d.equation.empty());
    EXPECT_FALSE(fractal.measuresNote().empty());
    EXPECT_FALSE(fractal.projectorNumbers(2).empty());
}

TEST_P(MapsAsFractal, BoxCountOfADeepLevelFindsTheSet)
{
    const MapsFractal fractal(set());
    const MaskCount count = fractal.boxCount(fractal.countableLevel(fractal.highest(), 1024), 1024);
    EXPECT_GE(count.result.fit.largest, 2 * count.result.fit.smallest);
    if (similarityDimension(set())) {
        EXPECT_NEAR(count.result.fit.slope, *fractal.dimension().value, 0.25);
    }
}

// A million points fill the set's boxes down to a pixel of a 1024 mask: their
// count finds the triangle's dimension within a tenth. The dragon and the
// Lévy curve cover an area, D = 2, but their ragged edges still show in every
// box size a mask holds, and the count stays near 1,8 there.
TEST_P(MapsAsFractal, BoxCountOnAMillionPointsFindsTheDimension)
{
    const std::optional<double> exact = similarityDimension(set());
    if (!exact)
        GTEST_SKIP() << "no closed form";
    const BoxCountResult count = pointsBoxCount(set(), 2024, 1'000'000, 1024);
    if (*exact < 1.99) {
        EXPECT_NEAR(count.fit.slope, *exact, 0.1);
    } else {
        EXPECT_GT(count.fit.slope, 1.7);
        EXPECT_LT(count.fit.slope, *exact);
    }
}

TEST_P(MapsAsFractal, WorksheetIsMadeWithAndWithoutSolutions)
{
    for (const bool solutions : {false, true}) {
        WorksheetRequest w;
        w.fractal = std::make_shared<const MapsFractal>(set());
        w.from = 1;
        w.to = 3;
        w.solutions = solutions;
        EXPECT_TRUE(worksheetPdf(w).startsWith("%PDF")) << solutions;
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, MapsAsFractal, testing::Range<std::size_t>(0, 4),
                         [](const auto& info) { return std::to_string(info.param); });

TEST(MapsFractal, SameAsOnlyTheSameMaps)
{
    const MapsFractal fern(mapPresets()[0]);
    EXPECT_TRUE(fern.sameAs(MapsFractal(mapPresets()[0])));
    EXPECT_FALSE(fern.sameAs(MapsFractal(mapPresets()[1])));
}

// The PNG of the points is the points of the game, each pixel in the colour
// of the map that placed the last point there; the density counts them all.
TEST(PointsPicture, PixelsAreTheGamesPointsAndTheDensityAgrees)
{
    const MapSet& fern = mapPresets()[0];
    PointsPicture p{&fern, 5, 20'000, 300, {}};
    const QImage png = pointsPng(p);
    const QImage again = pointsPng(p);
    EXPECT_EQ(png, again);
    const QImage density = densityImage(p);
    ASSERT_EQ(density.size(), png.size());
    int coloured = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const bool point = png.pixel(x, y) != qRgb(255, 255, 255);
            const bool dark = qGray(density.pixel(x, y)) != 255;
            ASSERT_EQ(point, dark) << x << "," << y;
            coloured += point;
        }
    EXPECT_GT(coloured, 5000);
    EXPECT_LT(coloured, 20'000);
    // A vector file of more points than it holds as squares is the density picture, and small.
    p.count = 2'000'000;
    EXPECT_LT(pointsSvg(p).size(), 5 * 1024 * 1024);
    p.count = kMostVectorPoints;
    EXPECT_LT(pointsSvg(p).size(), 5 * 1024 * 1024);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
