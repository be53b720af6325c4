/*
 * Tests the carpet, figure code 7, drawn into a Recorder: at level 1 a fill of vertical lines,
 * four sky-blue dividers, then the centre hole, and for levels 1 to 7 the counts of holes, white
 * lines and line calls. holesOf rebuilds holes from runs of white strokes, so most checks read the
 * geometry and not the order of calls. Direct calls to cuadradob cover level zero or below and a
 * square at the 16-bit edge.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "figures/figures.h"
#include "support/recorder.h"
#include "support/row_name.h"

using namespace trevanos;
using namespace trevanos::test;

namespace {

struct Hole {
    float x, y, side;  // bottom-left corner and side, as the recursion names squares
    friend bool operator==(const Hole&, const Hole&) = default;
};

// A hole is a run of white vertical lines one twip apart over the same span.
std::vector<Hole> holesOf(const Recorder& r, std::size_t* whiteLines = nullptr)
{
    // Only strokes drawn in an explicit white count; a stroke extends the current hole when it
    // sits one twip right of the previous white stroke and spans the same y range.
    std::vector<Hole> holes;
    const Stroke* last = nullptr;
    std::size_t whites = 0;
    for (const Stroke& s : r.strokes) {
        if (!s.given || s.colour != kWhite)
            continue;
        ++whites;
        // Every white stroke must be vertical.
        EXPECT_EQ(s.from.x, s.to.x);
        const bool continues = last && s.from.x == last->from.x + 1 && s.from.y == last->from.y &&
                               s.to.y == last->to.y;
        if (continues)
            holes.back().side += 1;
        else
            holes.push_back({s.from.x, s.from.y, 0});
        // last points into r.strokes, which outlives the loop.
        last = &s;
    }
    if (whiteLines)
        *whiteLines = whites;
    return holes;
}

}  // namespace

TEST(Carpet, LevelOneFillsDividesAndPunchesTheCentre)
{
    const Recorder r = drawn(7, 1);
    // 8006 = 6001 fill lines + 4 dividers + 2001 white lines.
    ASSERT_EQ(r.strokes.size(), 8006u);
    // Fill lines run from x 1260 to 7260, each from y 6005 down to 5, in the pen's own colour
    // rather than a given one.
    for (int i = 0; i <= 6000; ++i) {
        const Stroke& s = r.strokes[i];
        ASSERT_FALSE(s.given);
        ASSERT_EQ(s.from, (Point{1260.0f + i, 6005}));
        ASSERT_EQ(s.to, (Point{1260.0f + i, 5}));
    }
    // Dividers at the thirds: 1260 + 2000 = 3260 and 5260 across, 6005 - 2000 = 4005 and 2005
    // down.
    const std::vector<std::pair<Point, Point>> dividers = {
        {{3260, 6005}, {3260, 5}}, {{5260, 6005}, {5260, 5}}, {{1260, 4005}, {7260, 4005}}, {{1260, 2005}, {7260, 2005}}};
    for (std::size_t i = 0; i < dividers.size(); ++i) {
        const Stroke& s = r.strokes[6001 + i];
        EXPECT_EQ(s.colour, kSkyBlue);
        EXPECT_EQ(s.width, 2);
        EXPECT_EQ(s.from, dividers[i].first);
        EXPECT_EQ(s.to, dividers[i].second);
    }
    // Index 6005 is the first white line, right after dividers 6001 to 6004.
    EXPECT_EQ(r.strokes[6005].width, 1) << "the pen is narrow again before the hole";
    EXPECT_EQ(holesOf(r), (std::vector<Hole>{{3260, 4005, 2000}}));
    // The last white line is at x 3260 + 2000 = 5260.
    EXPECT_EQ(r.strokes.back().to, (Point{5260, 2005}));
    EXPECT_EQ(r.drawWidth(), 1);
}

TEST(Carpet, LevelTwoPunchesNineHolesRowByRow)
{
    const Recorder r = drawn(7, 2);
    // From level 2 on, no dividers are drawn.
    EXPECT_TRUE(std::none_of(r.strokes.begin(), r.strokes.end(),
                             [](const Stroke& s) { return s.colour == kSkyBlue; }));
    // The eight small holes have side 2000 / 3 truncated to 666 (1260 + 666 = 1926, 6005 - 666 =
    // 5339); the centre hole appears in the middle row between the left and right ones.
    const std::vector<Hole> want = {{1926, 5339, 666}, {3926, 5339, 666}, {5926, 5339, 666},
                                    {1926, 3339, 666}, {3260, 4005, 2000}, {5926, 3339, 666},
                                    {1926, 1339, 666}, {3926, 1339, 666}, {5926, 1339, 666}};
    EXPECT_EQ(holesOf(r), want);
}

struct CarpetLevel {
    int level;
    std::size_t holes;
    std::size_t whiteLines;
    std::size_t lineCalls;
};

void PrintTo(const CarpetLevel& k, std::ostream* os) { *os << "alfombra level " << k.level; }

class CarpetLevels : public testing::TestWithParam<CarpetLevel> {};

TEST_P(CarpetLevels, HolesWhiteLinesAndLineCalls)
{
    const CarpetLevel k = GetParam();
    const Recorder r = drawn(7, k.level);
    std::size_t whites = 0;
    EXPECT_EQ(holesOf(r, &whites).size(), k.holes);
    EXPECT_EQ(whites, k.whiteLines);
    EXPECT_EQ(r.strokes.size(), k.lineCalls);
    EXPECT_TRUE(r.dots.empty());
}

// Holes grow as 1 + 8 + 64 + ... (9, 73, 585), and from level 2 on, line calls are the 6001 fill
// lines plus the white lines (13338 - 7337 = 6001); level 1 also has the 4 dividers.
INSTANTIATE_TEST_SUITE_P(ByLevel, CarpetLevels, testing::Values(
    CarpetLevel{1, 1, 2001, 8006}, CarpetLevel{2, 9, 7337, 13338}, CarpetLevel{3, 73, 21609, 27610},
    CarpetLevel{4, 585, 60009, 66010}, CarpetLevel{5, 4681, 162409, 168410},
    CarpetLevel{6, 37449, 457321, 463322}, CarpetLevel{7, 299593, 1243753, 1249754}),
    NamedAsPrinted());

// The side shrinks 2000, 666, 222, 74, 24, 8, 2 over the levels, so the first hole sits 2 twips in
// from the corner: 1262 and 6003.
TEST(Carpet, SmallestHolesAtLevelSevenAreTwoTwips)
{
    const auto holes = holesOf(drawn(7, 7));
    EXPECT_EQ(holes.front(), (Hole{1262, 6003, 2}));
    const Recorder r = drawn(7, 7);
    // Strokes 6001 to 6003 are that hole's three lines, at x 1262, 1263 and 1264, from y 6003 to
    // 6001.
    for (std::size_t i = 6001; i < 6004; ++i) {
        EXPECT_EQ(r.strokes[i].from, (Point{1262.0f + (i - 6001), 6003}));
        EXPECT_EQ(r.strokes[i].to, (Point{1262.0f + (i - 6001), 6001}));
    }
}

TEST(Carpet, WhiteSquareAtLevelZeroOrBelowPaintsNothing)
{
    for (int q : {0, -1}) {
        Recorder r;
        cuadradob(r, 1260, 6005, 2000, q);
        EXPECT_TRUE(r.strokes.empty());
    }
}

// A square whose right edge is the largest 16-bit value paints its lines up
// to that edge, then overflows stepping past it, as the loop over its lines
// would.
TEST(Carpet, SquareAtTheLastSixteenBitColumnOverflowsOnceDrawn)
{
    Recorder r;
    // Columns 32760 to 32767 give 8 lines, and the next step past 32767 overflows the 16-bit
    // range.
    EXPECT_THROW(cuadradob(r, 32760, 6005, 7, 1), Overflow);
    ASSERT_EQ(r.strokes.size(), 8u);
    EXPECT_EQ(r.strokes.back().from, (Point{32767, 6005}));
    EXPECT_EQ(r.strokes.back().to, (Point{32767, 5998}));
}
