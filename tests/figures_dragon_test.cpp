/*
 * Checks the dragon curve, figure code 3, by drawing it into a Recorder and reading back the pen's
 * path and strokes. Fixed paths pin levels 1 to 3. The turn letters and a corner revisited at
 * level 4 pin its shape. A table of rows checks levels 1 to 14: strokes double at each level while
 * their length falls by √2, and the start and end stay 4000 twips apart until rounding shortens
 * that span.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "figures/figures.h"
#include "support/recorder.h"
#include "support/row_name.h"

using namespace trevanos;
using namespace trevanos::test;

TEST(DragonCurve, FirstLevelsVisitTheirCorners)
{
    // Level 1 is two diagonals of 2000 by 2000 twips, each 2828 long; every level replaces each
    // stroke by two at right angles, so level 3 has 8 strokes and 9 points.
    const std::vector<std::vector<Point>> want = {
        {{2200, 3200}, {4200, 5200}, {6200, 3200}},
        {{2200, 3200}, {2200, 5200}, {4200, 5200}, {4200, 3200}, {6200, 3200}},
        {{2200, 3200}, {1200, 4200}, {2200, 5200}, {3200, 4200}, {4200, 5200}, {5200, 4200},
         {4200, 3200}, {5200, 2200}, {6200, 3200}},
    };
    for (int level = 1; level <= 3; ++level) {
        const Recorder r = drawn(3, level);
        EXPECT_EQ(r.dots.at(0).at, (Point{2200, 3200}));
        EXPECT_EQ(r.penPath(), want[level - 1]) << level;
    }
}

// Turns between successive strokes read as the regular paper-folding sequence.
TEST(DragonCurve, TurnsFollowThePaperFoldingSequence)
{
    const auto path = drawn(3, 3).penPath();
    std::string turns;
    // A turn needs three points, so i starts at 2 and 8 strokes give 7 letters; the first turn,
    // from (-1000, 1000) to (1000, 1000), has cross product -2000000 and reads L.
    for (std::size_t i = 2; i < path.size(); ++i) {
        const float ax = path[i - 1].x - path[i - 2].x, ay = path[i - 1].y - path[i - 2].y;
        const float bx = path[i].x - path[i - 1].x, by = path[i].y - path[i - 1].y;
        turns += ax * by - ay * bx < 0 ? 'L' : 'R';  // y grows downward on screen
    }
    EXPECT_EQ(turns, "LLRLLRR");
}

TEST(DragonCurve, LevelFourTouchesItselfAtACorner)
{
    const auto path = drawn(3, 4).penPath();
    // At level 4 the corner (4200, 4200) appears twice in the path: the curve touches itself
    // there.
    EXPECT_EQ(std::count(path.begin(), path.end(), Point{4200, 4200}), 2);
}

struct DragonLevel {
    int level;
    std::size_t strokes;
    int length;
    // The extent reads as x from and to, then y from and to: level 1's path spans 2200 to 6200
    // across and 3200 to 5200 down.
    Extent extent;
    Point end;
};

// gtest calls this to show a row in its failure messages.
void PrintTo(const DragonLevel& k, std::ostream* os) { *os << "dragon level " << k.level; }

class DragonLevels : public testing::TestWithParam<DragonLevel> {};

// From level 11 on the rounded sub-lengths make the span 3968 twips, not 4000.
TEST_P(DragonLevels, StrokesLengthExtentAndEnd)
{
    const DragonLevel k = GetParam();
    const Recorder r = drawn(3, k.level);
    const auto strokes = r.penStrokes();
    ASSERT_EQ(strokes.size(), k.strokes);
    for (const Stroke& s : strokes)
        ASSERT_NEAR(s.length(), k.length, 0.75);
    EXPECT_EQ(extentOf(r.penPath()), k.extent);
    EXPECT_EQ(r.penPath().back(), k.end);
}

INSTANTIATE_TEST_SUITE_P(ByLevel, DragonLevels, testing::Values(
    DragonLevel{1, 2, 2828, {2200, 6200, 3200, 5200}, {6200, 3200}},
    DragonLevel{2, 4, 2000, {2200, 6200, 3200, 5200}, {6200, 3200}},
    DragonLevel{3, 8, 1414, {1200, 6200, 2200, 5200}, {6200, 3200}},
    DragonLevel{4, 16, 1000, {1200, 6200, 2200, 5200}, {6200, 3200}},
    DragonLevel{5, 32, 707, {1200, 6700, 2200, 5700}, {6200, 3200}},
    DragonLevel{6, 64, 500, {1200, 6700, 2200, 5700}, {6200, 3200}},
    DragonLevel{7, 128, 354, {950, 6700, 1950, 5700}, {6200, 3200}},
    DragonLevel{8, 256, 250, {950, 6700, 1950, 5700}, {6200, 3200}},
    DragonLevel{9, 512, 177, {950, 6825, 1950, 5825}, {6200, 3200}},
    DragonLevel{10, 1024, 125, {950, 6825, 1950, 5825}, {6200, 3200}},
    DragonLevel{11, 2048, 88, {898, 6788, 1898, 5804}, {6168, 3200}},
    DragonLevel{12, 4096, 62, {898, 6788, 1898, 5804}, {6168, 3200}},
    DragonLevel{13, 8192, 44, {898, 6819, 1898, 5835}, {6168, 3200}},
    DragonLevel{14, 16384, 31, {898, 6819, 1898, 5835}, {6168, 3200}}),
    NamedAsPrinted());
