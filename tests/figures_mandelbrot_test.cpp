/*
 * Checks the quadratic Koch figure, code 5, drawn into a Recorder. Level 1 is a square of side
 * 3400 from (2460, 4800); each level replaces every side by eight strokes a quarter as long,
 * raising a tooth outward and then a notch inward. A table of rows checks levels 1 to 5.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "support/recorder.h"
#include "support/row_name.h"

using namespace trevanos;
using namespace trevanos::test;

TEST(QuadraticKoch, LevelOneIsASquareAndLevelTwoRaisesToothAndNotch)
{
    const std::vector<Point> square = {{2460, 4800}, {2460, 1400}, {5860, 1400}, {5860, 4800}, {2460, 4800}};
    EXPECT_EQ(drawn(5, 1).penPath(), square);

    const auto path = drawn(5, 2).penPath();
    const std::vector<Point> firstSide = {{2460, 4800}, {2460, 3950}, {1610, 3950}, {1610, 3100}, {2460, 3100},
                                          {3310, 3100}, {3310, 2250}, {2460, 2250}, {2460, 1400}};
    ASSERT_GE(path.size(), firstSide.size());
    // The first nine points make one side: up, out to x 1610, up, back, on to 3310 inside the
    // square, up, back, up.
    EXPECT_EQ(std::vector<Point>(path.begin(), path.begin() + 9), firstSide);
}

// strokes is 4·8^(level-1); length is 3400 quartered with truncation at each level, giving 850,
// 212, 53 and 13.
struct QuadraticLevel {
    int level;
    std::size_t strokes;
    int length;
    Extent extent;
};

void PrintTo(const QuadraticLevel& k, std::ostream* os) { *os << "mandelbrot level " << k.level; }

class QuadraticKochLevels : public testing::TestWithParam<QuadraticLevel> {};

// The driver gets the level - 1; truncated quarters shrink it from level 3 on,
// but four sub-strokes always make a side, so the outline closes.
TEST_P(QuadraticKochLevels, StrokesLengthExtentAndClosure)
{
    const QuadraticLevel k = GetParam();
    const Recorder r = drawn(5, k.level);
    const auto strokes = r.penStrokes();
    ASSERT_EQ(strokes.size(), k.strokes);
    for (const Stroke& s : strokes)
        ASSERT_EQ(s.length(), k.length);
    EXPECT_EQ(extentOf(r.penPath()), k.extent);
    EXPECT_EQ(r.penPath().back(), (Point{2460, 4800}));
}

INSTANTIATE_TEST_SUITE_P(ByLevel, QuadraticKochLevels, testing::Values(
    QuadraticLevel{1, 4, 3400, {2460, 5860, 1400, 4800}},
    QuadraticLevel{2, 32, 850, {1610, 6710, 550, 5650}},
    QuadraticLevel{3, 256, 212, {1400, 6912, 348, 5860}},
    QuadraticLevel{4, 2048, 53, {1347, 6965, 295, 5913}},
    QuadraticLevel{5, 16384, 13, {1355, 6893, 367, 5905}}),
    NamedAsPrinted());
