/*
 * Tests the tree, figure code 6: the exact pen path at levels 1 and 2, then for levels 1 to 9 the
 * branch count, the path's extent and end point, the pen width, and the heading left in rumbo.
 * Every branch is drawn out from its fork and walked back, so the path ends at the root. rama at
 * level zero or below draws nothing and leaves the heading alone.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "figures/figures.h"
#include "support/recorder.h"
#include "support/row_name.h"

using namespace trevanos;
using namespace trevanos::test;

TEST(Tree, LevelOneIsOneForkDrawnOutAndBack)
{
    // From the root at (5000, 5200), the left branch is 2000 twips long (dx -1000, dy -1732) and
    // the right one 1000 (dx 500, dy -866), each walked back to the root.
    const std::vector<Point> want = {{5000, 5200}, {4000, 3468}, {5000, 5200}, {5500, 4334}, {5000, 5200}};
    const Recorder r = drawn(6, 1);
    EXPECT_EQ(r.penPath(), want);
    ASSERT_EQ(r.dots.size(), 1u);
    EXPECT_EQ(r.dots[0].width, 2) << "the root dot takes the wide pen";
}

TEST(Tree, LevelTwoForksGrowFromBothTips)
{
    const auto path = drawn(6, 2).penPath();
    // Each tip grows two shorter branches, returning to that tip before the walk goes home.
    const std::vector<Point> want = {{5000, 5200}, {4000, 3468}, {2846, 2802}, {4000, 3468}, {4000, 2802},
                                     {4000, 3468}, {5000, 5200}, {5500, 4334}, {5500, 3002}, {5500, 4334},
                                     {6077, 4001}, {5500, 4334}, {5000, 5200}};
    EXPECT_EQ(path, want);
}

struct TreeLevel {
    int level;
    std::size_t branches;
    Extent extent;
    Point end;
};

void PrintTo(const TreeLevel& k, std::ostream* os) { *os << "arbol level " << k.level; }

class TreeLevels : public testing::TestWithParam<TreeLevel> {};

// At level 9 the leftmost chain wraps the heading through 360; the negative
// headings that follow round differently, so the pen comes home 2 twips right.
TEST_P(TreeLevels, BranchesExtentEndAndPen)
{
    const TreeLevel k = GetParam();
    Recorder r;
    Int16 rumbo = 0;
    drawFigure(*figureByCode(6), r, rumbo, k.level);
    const auto strokes = r.penStrokes();
    // Branches number 2^(level+1) - 2, such as 14 at level 3, and each gives two strokes.
    ASSERT_EQ(strokes.size(), 2 * k.branches) << "every branch is walked out and back";
    EXPECT_TRUE(std::all_of(strokes.begin(), strokes.end(), [](const Stroke& s) { return s.width == 2; }));
    EXPECT_EQ(extentOf(r.penPath()), k.extent);
    EXPECT_EQ(r.penPath().back(), k.end);
    EXPECT_EQ(r.drawWidth(), 1);
    // The heading starts at 0 and ends at 90.
    EXPECT_EQ(rumbo.value(), 90);
}

// Extents are listed as min x, max x, min y, max y; level 1 spans x 4000 to 5500 and y 3468 to
// 5200.
INSTANTIATE_TEST_SUITE_P(ByLevel, TreeLevels, testing::Values(
    TreeLevel{1, 2, {4000, 5500, 3468, 5200}, {5000, 5200}},
    TreeLevel{2, 6, {2846, 6077, 2802, 5200}, {5000, 5200}},
    TreeLevel{3, 14, {1958, 6521, 2033, 5200}, {5000, 5200}},
    TreeLevel{4, 30, {1445, 7034, 1737, 5200}, {5000, 5200}},
    TreeLevel{5, 62, {1248, 7231, 1396, 5200}, {5000, 5200}},
    TreeLevel{6, 126, {1021, 7458, 1265, 5200}, {5000, 5200}},
    TreeLevel{7, 254, {934, 7545, 1114, 5200}, {5000, 5200}},
    TreeLevel{8, 510, {834, 7645, 1056, 5200}, {5000, 5200}},
    TreeLevel{9, 1022, {796, 7685, 990, 5200}, {5002, 5200}}),
    NamedAsPrinted());

TEST(Tree, ForkAtLevelZeroOrBelowDrawsNothing)
{
    // The levels include -32768, the lowest 16-bit value.
    for (int q : {0, -1, -32768}) {
        Recorder r;
        Int16 rumbo = 90;
        Turtle t(r, rumbo);
        rama(t, 1000, q, 60);
        EXPECT_TRUE(r.strokes.empty());
        EXPECT_EQ(rumbo.value(), 90);
    }
}
