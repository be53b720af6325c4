/*
 * Checks the Hilbert curve, figure code 4, drawn into a Recorder: a black frame 6000 twips square
 * from (1260, 5), a sky-blue grid at the curve's step, and the pen path from the last dot. gridOf
 * pulls the grid out of the recorded strokes. Fixed paths pin levels 1 and 2, and a table of rows
 * checks step, grid, start, end and extent up to level 9. The driver's length argument and
 * non-positive levels on the quarter functions are checked last.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "figures/figures.h"
#include "support/recorder.h"
#include "support/row_name.h"

using namespace trevanos;
using namespace trevanos::test;

namespace {

struct Grid {
    std::vector<float> xs;  // vertical lines
    std::vector<float> ys;  // horizontal lines
};

// Splits the given sky-blue strokes into vertical and horizontal lines, each asserted to span the
// whole frame (y 5 to 6005, x 1260 to 7260); strokes of other colours, or not given, are skipped,
// so frame and pen strokes never count.
Grid gridOf(const Recorder& r)
{
    Grid g;
    for (const Stroke& s : r.strokes) {
        if (!s.given || s.colour != kSkyBlue)
            continue;
        EXPECT_FALSE(s.relative);
        if (s.from.x == s.to.x) {
            EXPECT_EQ(s.from.y, 5);
            EXPECT_EQ(s.to.y, 6005);
            g.xs.push_back(s.from.x);
        } else {
            EXPECT_EQ(s.from.x, 1260);
            EXPECT_EQ(s.to.x, 7260);
            g.ys.push_back(s.from.y);
        }
    }
    return g;
}

}  // namespace

TEST(HilbertCurve, LevelOneDrawsFrameCentreDotGridAndThreeStrokes)
{
    const Recorder r = drawn(4, 1);
    ASSERT_EQ(r.dots.size(), 3u);
    EXPECT_EQ(r.dots[0].at, (Point{1260, 5}));
    EXPECT_EQ(r.dots[1].at, (Point{4260, 3005}));
    EXPECT_EQ(r.dots[2].at, (Point{5760, 1505}));
    // The first four strokes are the black frame.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r.strokes[i].colour, kBlack);
    const Grid g = gridOf(r);
    EXPECT_EQ(g.xs, std::vector<float>{4260});
    EXPECT_EQ(g.ys, std::vector<float>{3005});
    const std::vector<Point> want = {{5760, 1505}, {2760, 1505}, {2760, 4505}, {5760, 4505}};
    EXPECT_EQ(r.penPath(), want);
}

TEST(HilbertCurve, LevelTwoHasFifteenStrokes)
{
    const std::vector<Point> want = {
        {6510, 755},  {6510, 2255}, {5010, 2255}, {5010, 755},  {3510, 755},  {2010, 755},
        {2010, 2255}, {3510, 2255}, {3510, 3755}, {2010, 3755}, {2010, 5255}, {3510, 5255},
        {5010, 5255}, {5010, 3755}, {6510, 3755}, {6510, 5255}};
    EXPECT_EQ(drawn(4, 2).penPath(), want);
}

// In rows 1 to 4, strokes is 4^level - 1 and gridLines 2^level - 1, the step dividing 6000
// exactly.
struct HilbertLevel {
    int level;
    int s;
    std::size_t gridLines;
    float firstX, lastX, firstY, lastY;
    Point start, end;
    Extent extent;
    std::size_t strokes;
};

void PrintTo(const HilbertLevel& k, std::ostream* os) { *os << "hilbert level " << k.level; }

class HilbertLevels : public testing::TestWithParam<HilbertLevel> {};

// From level 5 on the rounded step no longer divides 6000: fewer grid lines, and
// at level 9 the curve overruns the frame to the left and below.
TEST_P(HilbertLevels, StepGridStartEndAndExtent)
{
    const HilbertLevel k = GetParam();
    const Recorder r = drawn(4, k.level);
    const Grid g = gridOf(r);
    ASSERT_EQ(g.xs.size(), k.gridLines);
    ASSERT_EQ(g.ys.size(), k.gridLines);
    EXPECT_EQ(g.xs.front(), k.firstX);
    EXPECT_EQ(g.xs.back(), k.lastX);
    EXPECT_EQ(g.ys.front(), k.firstY);
    EXPECT_EQ(g.ys.back(), k.lastY);
    for (std::size_t i = 1; i < g.xs.size(); ++i)
        ASSERT_EQ(g.xs[i] - g.xs[i - 1], k.s);

    EXPECT_EQ(r.dots.back().at, k.start);
    const auto strokes = r.penStrokes();
    ASSERT_EQ(strokes.size(), k.strokes);
    for (const Stroke& s : strokes)
        ASSERT_EQ(s.length(), k.s);
    EXPECT_EQ(r.penPath().front(), k.start);
    EXPECT_EQ(r.penPath().back(), k.end);
    EXPECT_EQ(extentOf(r.penPath()), k.extent);
}

// At level 5, 6000 / 32 = 187.5 becomes a step of 188: the grid starts at 1260 + 188 = 1448 and
// ends at 6900, 29 steps on, so 30 lines instead of 31.
INSTANTIATE_TEST_SUITE_P(ByLevel, HilbertLevels, testing::Values(
    HilbertLevel{1, 3000, 1, 4260, 4260, 3005, 3005, {5760, 1505}, {5760, 4505}, {2760, 5760, 1505, 4505}, 3},
    HilbertLevel{2, 1500, 3, 2760, 5760, 1505, 4505, {6510, 755}, {6510, 5255}, {2010, 6510, 755, 5255}, 15},
    HilbertLevel{3, 750, 7, 2010, 6510, 755, 5255, {6885, 380}, {6885, 5630}, {1635, 6885, 380, 5630}, 63},
    HilbertLevel{4, 375, 15, 1635, 6885, 380, 5630, {7073, 192}, {7073, 5817}, {1448, 7073, 192, 5817}, 255},
    HilbertLevel{5, 188, 30, 1448, 6900, 193, 5645, {7166, 99}, {7166, 5927}, {1338, 7166, 99, 5927}, 1023},
    HilbertLevel{6, 94, 62, 1354, 7088, 99, 5833, {7213, 52}, {7213, 5974}, {1291, 7213, 52, 5974}, 4095},
    HilbertLevel{7, 47, 126, 1307, 7182, 52, 5927, {7237, 28}, {7237, 5997}, {1268, 7237, 28, 5997}, 16383},
    HilbertLevel{8, 23, 259, 1283, 7217, 28, 5962, {7249, 16}, {7249, 5881}, {1384, 7249, 16, 5881}, 65535},
    HilbertLevel{9, 12, 499, 1272, 7248, 17, 5993, {7254, 11}, {7254, 6143}, {1122, 7254, 11, 6143}, 262143}),
    NamedAsPrinted());

TEST(HilbertCurve, DriverIgnoresTheLength)
{
    for (int p : {6000, 1, -5}) {
        Recorder r;
        // The size argument runs from 6000 down to -5, yet the path always matches drawn(4, 2), so
        // the step does not depend on it.
        hilbert(r, p, 2);
        EXPECT_EQ(r.penPath(), drawn(4, 2).penPath()) << p;
    }
}

TEST(HilbertCurve, QuartersBelowLevelOneDrawNothing)
{
    // Levels of 0 and below end the recursion without a single stroke.
    for (auto quarter : {hha, hhb, hhc, hhd})
        for (int q : {0, -3}) {
            Recorder r;
            quarter(r, 375, q);
            EXPECT_TRUE(r.strokes.empty());
        }
}
