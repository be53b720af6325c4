/*
 * Checks the Sierpinski curve, figure code 2, drawn into a Recorder after a black frame 6000 twips
 * square. expectFrame pins the frame's four strokes and the first dot; the second dot is the
 * curve's start. A fixed path pins level 1, and a table of rows checks levels 1 to 8 by step,
 * start, extent and closure. Level 0 through the driver and non-positive levels on the quarter
 * functions are checked last.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "figures/figures.h"
#include "support/recorder.h"
#include "support/row_name.h"

using namespace trevanos;
using namespace trevanos::test;

namespace {

// The frame is the first dot and the first four strokes, going round the corners from (1260, 5)
// and back.
void expectFrame(const Recorder& r)
{
    ASSERT_GE(r.strokes.size(), 4u);
    EXPECT_EQ(r.dots.at(0).at, (Point{1260, 5}));
    const Point corners[] = {{1260, 5}, {7260, 5}, {7260, 6005}, {1260, 6005}, {1260, 5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.strokes[i].from, corners[i]);
        EXPECT_EQ(r.strokes[i].to, corners[i + 1]);
        EXPECT_TRUE(r.strokes[i].given);
        EXPECT_EQ(r.strokes[i].colour, kBlack);
    }
}

}  // namespace

TEST(SierpinskiCurve, LevelOneIsTheFrameAndSixteenStrokes)
{
    const Recorder r = drawn(2, 1);
    expectFrame(r);
    ASSERT_EQ(r.dots.size(), 2u);
    EXPECT_EQ(r.dots[1].at, (Point{2760, 5255}));
    // The step h is 750, 6000 / 8: diagonal strokes move 750 on both axes, straight strokes 1500
    // on one.
    const std::vector<Point> want = {
        {2760, 5255}, {3510, 4505}, {5010, 4505}, {5760, 5255}, {6510, 4505}, {5760, 3755},
        {5760, 2255}, {6510, 1505}, {5760, 755},  {5010, 1505}, {3510, 1505}, {2760, 755},
        {2010, 1505}, {2760, 2255}, {2760, 3755}, {2010, 4505}, {2760, 5255}};
    EXPECT_EQ(r.penPath(), want);
}

// strokes is 4^(level+1), 16 at level 1; start is the second dot, where the closed path also ends.
struct SierpinskiLevel {
    int level;
    int h;
    Point start;
    Extent extent;
    std::size_t strokes;
};

void PrintTo(const SierpinskiLevel& k, std::ostream* os) { *os << "sierpinski level " << k.level; }

class SierpinskiLevels : public testing::TestWithParam<SierpinskiLevel> {};

// The step is rounded once: at level 3, w/4 = 187.5 goes up to 188 while the
// start's w/2 + 1/2 = 375.5 floors to 375. Levels 7 and 8 run above the canvas.
TEST_P(SierpinskiLevels, StepStartExtentAndClosure)
{
    const SierpinskiLevel k = GetParam();
    const Recorder r = drawn(2, k.level);
    expectFrame(r);
    EXPECT_EQ(r.dots.at(1).at, k.start);
    const auto strokes = r.penStrokes();
    ASSERT_EQ(strokes.size(), k.strokes);
    for (const Stroke& s : strokes) {
        const float dx = std::abs(s.to.x - s.from.x), dy = std::abs(s.to.y - s.from.y);
        // Diagonal strokes cover h on both axes and straight ones 2h on one, e.g. level 1's (2760,
        // 5255) to (3510, 4505), then (3510, 4505) to (5010, 4505).
        const bool diagonal = dx == k.h && dy == k.h;
        const bool straight = (dx == 2 * k.h && dy == 0) || (dx == 0 && dy == 2 * k.h);
        ASSERT_TRUE(diagonal || straight) << dx << "," << dy;
    }
    EXPECT_EQ(extentOf(r.penPath()), k.extent);
    EXPECT_EQ(r.penPath().back(), k.start);
}

INSTANTIATE_TEST_SUITE_P(ByLevel, SierpinskiLevels, testing::Values(
    SierpinskiLevel{1, 750, {2760, 5255}, {2010, 6510, 755, 5255}, 16},
    SierpinskiLevel{2, 375, {2010, 5630}, {1635, 6885, 380, 5630}, 64},
    SierpinskiLevel{3, 188, {1635, 5817}, {1447, 7087, 177, 5817}, 256},
    SierpinskiLevel{4, 94, {1448, 5911}, {1354, 7182, 83, 5911}, 1024},
    SierpinskiLevel{5, 47, {1354, 5958}, {1307, 7229, 36, 5958}, 4096},
    SierpinskiLevel{6, 23, {1307, 5982}, {1284, 7126, 140, 5982}, 16384},
    SierpinskiLevel{7, 12, {1283, 5993}, {1271, 7391, -127, 5993}, 65536},
    SierpinskiLevel{8, 6, {1272, 5999}, {1266, 7398, -133, 5999}, 262144}),
    NamedAsPrinted());

TEST(SierpinskiCurve, LevelZeroDrawsTheDiamondOfTheJoiningStrokes)
{
    Recorder r;
    // At level 0 only the four strokes that join the quarters are drawn: a diamond 1500 by 1500
    // around the centre (4260, 3005).
    sierpinski(r, 6000, 0);
    EXPECT_EQ(r.dots.at(1).at, (Point{4260, 4505}));
    const std::vector<Point> want = {{4260, 4505}, {5760, 3005}, {4260, 1505}, {2760, 3005}, {4260, 4505}};
    EXPECT_EQ(r.penPath(), want);
}

TEST(SierpinskiCurve, QuartersBelowLevelOneDrawNothing)
{
    for (auto quarter : {ha, hb, hc, hd})
        for (int q : {0, -1, -32768}) {
            Recorder r;
            quarter(r, 750, q);
            EXPECT_TRUE(r.strokes.empty());
        }
}
