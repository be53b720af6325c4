/*
 * Checks the two snowflakes, figure codes 0 and 1, drawn into a Recorder. Both start as the same
 * triangle; at each level every side becomes four thirds, with the tooth pointing out for code 0
 * and in for code 1. A table of rows checks both codes at levels 1 to 7, and a last test reads the
 * heading left after drawing.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "support/recorder.h"
#include "support/row_name.h"

using namespace trevanos;
using namespace trevanos::test;

namespace {

// Turns a brace list into a vector so it compares with penPath().
std::vector<Point> pts(std::initializer_list<Point> l) { return l; }

}  // namespace

TEST(Snowflakes, LevelOneIsTheSameTriangleForBoth)
{
    for (int code : {0, 1}) {
        const Recorder r = drawn(code, 1);
        ASSERT_EQ(r.dots.size(), 1u);
        EXPECT_EQ(r.dots[0].at, (Point{2500, 5850}));
        EXPECT_EQ(r.penPath(), pts({{2500, 5850}, {2500, 150}, {7436, 3000}, {2500, 5850}}));
    }
}

TEST(Snowflakes, LevelTwoTeethPointOutOrIn)
{
    // For code 0 the first side's tooth reaches x 855, left of the side at 2500; for code 1 it
    // reaches 4145, inside the triangle.
    EXPECT_EQ(drawn(0, 2).penPath(),
              pts({{2500, 5850}, {2500, 3950}, {855, 3000}, {2500, 2050}, {2500, 150}, {4145, 1100},
                   {5790, 150}, {5790, 2050}, {7435, 3000}, {5790, 3950}, {5790, 5850}, {4145, 4900},
                   {2500, 5850}}));
    EXPECT_EQ(drawn(1, 2).penPath(),
              pts({{2500, 5850}, {2500, 3950}, {4145, 3000}, {2500, 2050}, {2500, 150}, {4145, 1100},
                   {4145, 3000}, {5790, 2050}, {7435, 3000}, {5790, 3950}, {4145, 3000}, {4145, 4900},
                   {2500, 5850}}));
}

// strokes is 3·4^(level-1); length is the side 5700 divided by 3 with truncation at each level,
// giving 1900, 633, 211, 70, 23 and 7.
struct KochLevel {
    int level;
    std::size_t strokes;
    int length;
    Extent snow;
    Point snowEnd;
    Extent anti;
    Point antiEnd;
};

void PrintTo(const KochLevel& k, std::ostream* os) { *os << "copo and anticopo level " << k.level; }

class SnowflakeLevels : public testing::TestWithParam<KochLevel> {};

// Truncated thirds shrink the figure toward its start corner, and at levels 3,
// 4, 6 and 7 leave the outline open: the end points below are where it stops.
TEST_P(SnowflakeLevels, StrokesLengthExtentAndEnd)
{
    const KochLevel k = GetParam();
    for (int code : {0, 1}) {
        const Recorder r = drawn(code, k.level);
        const auto strokes = r.penStrokes();
        ASSERT_EQ(strokes.size(), k.strokes) << code;
        for (const Stroke& s : strokes)
            ASSERT_NEAR(s.length(), k.length, 0.75) << code;
        const Extent want = code == 0 ? k.snow : k.anti;
        EXPECT_EQ(extentOf(r.penPath()), want) << code;
        EXPECT_EQ(r.penPath().back(), code == 0 ? k.snowEnd : k.antiEnd) << code;
        EXPECT_EQ(r.dots.size(), 1u);
        EXPECT_TRUE(std::all_of(r.strokes.begin(), r.strokes.end(),
                                [](const Stroke& s) { return s.width == 1; }));
    }
}

INSTANTIATE_TEST_SUITE_P(ByLevel, SnowflakeLevels, testing::Values(
    KochLevel{1, 3, 5700, {2500, 7436, 150, 5850}, {2500, 5850}, {2500, 7436, 150, 5850}, {2500, 5850}},
    KochLevel{2, 12, 1900, {855, 7435, 150, 5850}, {2500, 5850}, {2500, 7435, 150, 5850}, {2500, 5850}},
    KochLevel{3, 48, 633, {856, 7432, 154, 5850}, {2500, 5847}, {2500, 7432, 154, 5850}, {2500, 5847}},
    KochLevel{4, 192, 211, {853, 7441, 159, 5850}, {2500, 5841}, {2500, 7441, 159, 5850}, {2500, 5841}},
    KochLevel{5, 768, 70, {853, 7441, 180, 5850}, {2500, 5850}, {2500, 7441, 180, 5850}, {2500, 5850}},
    KochLevel{6, 3072, 23, {880, 7360, 348, 5850}, {2500, 5826}, {2500, 7360, 354, 5856}, {2500, 5856}},
    KochLevel{7, 12288, 7, {1042, 6874, 1008, 5850}, {2500, 5778}, {2500, 6874, 1044, 5904}, {2500, 5904}}),
    NamedAsPrinted());

TEST(Snowflakes, HeadingEndsAsASignedRemainder)
{
    Recorder r;
    // The heading is kept as a signed remainder of 360, so after level 3 it reads -270, the same
    // direction as 90.
    Int16 rumbo = 0;
    drawFigure(*figureByCode(0), r, rumbo, 3);
    EXPECT_EQ(rumbo.value(), -270);
}
