#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "measure/box_count.h"
#include "measure/box_mask.h"
#include "measure/figure_model.h"
#include "support/by_code.h"

using namespace trevanos;

namespace {

// The plain way: every set pixel marks its box, for a grid moved (ox, oy)
// pixels back from the mask's corner.
std::int64_t referenceCount(const BoxMask& m, int size, int ox, int oy)
{
    std::set<std::pair<int, int>> boxes;
    for (int y = 0; y < m.side(); ++y)
        for (int x = 0; x < m.side(); ++x)
            if (m.at(x, y))
                boxes.insert({(x + ox) / size, (y + oy) / size});
    return static_cast<std::int64_t>(boxes.size());
}

BoxMask filledSquare(int side)
{
    BoxMask m(side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            m.set(x, y, true);
    return m;
}

// Pixels whose base-4 digits, across and down, all avoid 2: three quarters
// kept along each axis at every scale, nine sixteenths in all.
BoxMask cantorDust(int side)
{
    const auto kept = [](int v) {
        for (; v > 0; v /= 4)
            if (v % 4 == 2)
                return false;
        return true;
    };
    BoxMask m(side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            m.set(x, y, kept(x) && kept(y));
    return m;
}

double fittedSlope(const BoxMask& m, int smallest, int largest)
{
    return fitDimension(countBoxes(m), smallest, largest).slope;
}

}  // namespace

TEST(BoxCountingSyntheticSets, SlopesOfKnownDimension)
{
    const BoxMask square = filledSquare(256);
    for (const BoxCount& c : countBoxes(square))
        EXPECT_EQ(c.boxes, (256 / c.size) * (256 / c.size)) << c.size;
    EXPECT_NEAR(fittedSlope(square, 1, 256), 2.0, 1e-12);

    BoxMask segment(512);
    for (int x = 0; x < 512; ++x)
        segment.set(x, x, true);  // the diagonal
    for (const BoxCount& c : countBoxes(segment))
        EXPECT_EQ(c.boxes, 512 / c.size) << c.size;
    EXPECT_NEAR(fittedSlope(segment, 1, 512), 1.0, 1e-12);

    const BoxMask dust = cantorDust(1024);
    for (const BoxCount& c : countBoxes(dust)) {
        if (c.size == 1 || c.size == 4 || c.size == 16 || c.size == 64 || c.size == 256) {
            EXPECT_EQ(c.boxes, static_cast<std::int64_t>(std::pow(9.0, std::log(1024.0 / c.size) / std::log(4.0))))
                << c.size;
        }
    }
    EXPECT_NEAR(fittedSlope(dust, 1, 256), std::log(9.0) / std::log(4.0), 0.03);
}

TEST(BoxCountingSyntheticSets, AnEmptyMaskAndTooFewPointsGiveNoSlope)
{
    const BoxMask empty(64);
    for (const BoxCount& c : countBoxes(empty))
        EXPECT_EQ(c.boxes, 0);
    EXPECT_EQ(fitDimension(countBoxes(empty), 1, 64).points, 0);
    EXPECT_EQ(fitDimension(countBoxes(filledSquare(64)), 8, 8).points, 1);
    EXPECT_THROW(countBoxes(BoxMask(48)), std::invalid_argument);
}

// The pyramid of boxes and the shifted grids, against the plain count.
TEST(BoxCountingAgreesWithThePlainCount, OnARandomMaskAndAFigure)
{
    std::mt19937 random(17);
    BoxMask noisy(128);
    for (int i = 0; i < 900; ++i)
        noisy.set(static_cast<int>(random() % 128), static_cast<int>(random() % 128), true);
    const BoxMask& noise = noisy;
    const BoxMask dragon = drawMask(byCode(3), 8, 128);
    for (const BoxMask* m : {&noise, &dragon}) {
        for (const BoxCount& c : countBoxes(*m))
            EXPECT_EQ(c.boxes, referenceCount(*m, c.size, 0, 0)) << c.size;
        for (const GridShift s : experimentShifts())
            for (const BoxCount& c : countBoxesShifted(*m, s))
                EXPECT_EQ(c.boxes, referenceCount(*m, c.size, s.quartersX * c.size / 4, s.quartersY * c.size / 4))
                    << c.size << " shifted " << s.quartersX << "," << s.quartersY;
    }
}

TEST(BoxCountingFigures, SnowflakeAndCarpetAtTheirTopLevelsNearTheirDimension)
{
    for (const int code : {0, 7}) {
        const BoxCountResult r = boxCountFigure(byCode(code), 7, 4096);
        EXPECT_NEAR(r.fit.slope, factsOf(byCode(code)).dimension.value(), 0.1) << code;
        EXPECT_GE(r.fit.points, 4) << code;
    }
}

TEST(BoxCountingFigures, TheMaskHoldsTheStrokesInThePenColourOnly)
{
    // The Hilbert curve at level 1 is a dot and three strokes, from the top
    // right corner; its frame and grid are left out. As on the screen, a
    // stroke's flat end covers no pixel whose centre lies past it: the last
    // stroke stops short of the corner it ends in.
    const BoxMask m = drawMask(byCode(4), 1, 64);
    EXPECT_TRUE(m.at(63, 0));
    EXPECT_TRUE(m.at(0, 0));
    EXPECT_TRUE(m.at(62, 63));
    EXPECT_FALSE(m.at(63, 63));
    EXPECT_FALSE(m.at(32, 32)) << "the grid crosses the middle";
    EXPECT_EQ(m.count(), 3 * 64 - 2);

    // The carpet's red square, its white centre cleared column by column.
    const BoxMask carpet = drawMask(byCode(7), 1, 64);
    EXPECT_TRUE(carpet.at(5, 5));
    EXPECT_TRUE(carpet.at(63, 62));
    EXPECT_FALSE(carpet.at(32, 32));
    EXPECT_NEAR(static_cast<double>(carpet.count()), 64.0 * 64 * 8 / 9, 64 * 2);
}

// The default range: above twice the finest piece, where the shifted grids'
// slopes agree best, the widest of those; too coarse a figure keeps the fixed
// range.
TEST(BoxCountingFigures, TheDefaultRangeIsWhereTheShiftedGridsAgree)
{
    const SteadyRange square = steadiestFitRange(filledSquare(256), 1);
    EXPECT_TRUE(square.steadied);
    EXPECT_EQ(square.range.smallest, 4);
    EXPECT_GE(square.range.largest, 16) << "three sizes at least";
    EXPECT_LE(square.range.largest, 32) << "an eighth of the mask at most";
    EXPECT_LT(square.spread, 0.1);

    const SteadyRange fine = steadiestFitRange(filledSquare(256), 3);
    EXPECT_EQ(fine.range.smallest, 8) << "twice the finest piece, rounded up to a box size";

    const SteadyRange coarse = steadiestFitRange(filledSquare(256), 20);
    EXPECT_FALSE(coarse.steadied);
    EXPECT_EQ(coarse.range.smallest, defaultFitRange(256, 20).smallest);

    const BoxCountResult carpet = boxCountFigure(byCode(7), 7, 4096);
    EXPECT_TRUE(carpet.steadied);
    EXPECT_GE(carpet.fit.smallest, 2 * carpet.piecePixels);
    EXPECT_LE(carpet.fit.largest, 4096 / 8);
}
