#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>
#include <cctype>
#include <set>
#include <string>
#include <utility>

#include "raster/raster_line.h"
#include "raster/raster_short_lines.h"
#include "raster/raster_twips.h"

// Lines between whole twips at 15 twips to the pixel are walked in integers;
// the general walk, in floating point, must see the same pixels. The two may
// part only where a line crosses a pixel's edge exactly at the sampled point,
// which the integer walk settles one way and floating point either way.
namespace trevanos::raster {
namespace {

using Pixels = std::set<std::pair<int, int>>;

struct Walked {
    Pixels pixels;
    LineEnds ends;
};

constexpr ClipBox kBox{0, 0, 39, 29};

Walked inIntegers(int x1, int y1, int x2, int y2)
{
    Walked w;
    w.ends = walkTwipLine(x1, y1, x2, y2, kBox, [&](int x, int y) { w.pixels.insert({x, y}); });
    return w;
}

// As the raster surface converts twips: times the pixels per twip, plus a
// millionth of a pixel.
Walked inFloatingPoint(int x1, int y1, int x2, int y2)
{
    const auto device = [](int t) { return t * (1.0 / 15.0) + 1e-6; };
    Walked w;
    w.ends = walkLine(device(x1), device(y1), device(x2), device(y2), Cap::Flat, kBox,
                      [&](int x, int y) { w.pixels.insert({x, y}); });
    return w;
}

bool sameEnds(const LineEnds& a, const LineEnds& b)
{
    return a.first.x == b.first.x && a.first.y == b.first.y && a.last.x == b.last.x && a.last.y == b.last.y;
}

TEST(WholeTwipLines, WalkThePixelsOfTheGeneralWalk)
{
    std::mt19937 random(1504);
    const auto between = [&](int lo, int hi) { return lo + static_cast<int>(random() % (hi - lo + 1)); };
    int lines = 0;
    int parted = 0;
    for (int i = 0; i < 20000; ++i) {
        // Short strokes like the finest levels', long ones, and some that run
        // far off the 40 x 30 pixel box on either side.
        const int reach = i % 3 == 0 ? 20 : i % 3 == 1 ? 200 : 2000;
        // Every seventh starts anywhere in the range the integer walk takes.
        const int far = kTwipLimit - 3000;
        const int x1 = i % 7 == 0 ? between(-far, far) : between(-300, 900);
        const int y1 = i % 7 == 0 ? between(-far, far) : between(-300, 750);
        const int x2 = x1 + between(-reach, reach);
        const int y2 = y1 + between(-reach, reach);
        if (x1 == x2 || y1 == y2)
            continue;
        const Walked ours = inIntegers(x1, y1, x2, y2);
        const Walked general = inFloatingPoint(x1, y1, x2, y2);
        ++lines;
        if (ours.pixels == general.pixels && sameEnds(ours.ends, general.ends))
            continue;
        ++parted;
        // At a tie one pixel moves by one across the line; none is added or lost.
        EXPECT_EQ(ours.pixels.size(), general.pixels.size()) << x1 << "," << y1 << " to " << x2 << "," << y2;
        EXPECT_EQ(ours.ends.any(), general.ends.any()) << x1 << "," << y1 << " to " << x2 << "," << y2;
    }
    EXPECT_LE(parted, lines / 1000) << parted << " of " << lines << " lines part";
}

// Straight lines take the covered pixels of the general walk, one axis at a
// time; far-off twips as well, where a floor of a negative quotient could slip.
TEST(WholeTwipLines, StraightOnesCoverThePixelsOfTheGeneralWalk)
{
    const auto device = [](int t) { return t * (1.0 / 15.0) + 1e-6; };
    std::mt19937 random(1505);
    const auto between = [&](int lo, int hi) { return lo + static_cast<int>(random() % (hi - lo + 1)); };
    for (int i = 0; i < 20000; ++i) {
        const int limit = i % 2 == 0 ? 3000 : kTwipLimit - 1;
        const int a = between(-limit, limit);
        const int b = i % 4 == 0 ? a + between(-40, 40) : between(-limit, limit);
        EXPECT_EQ(twipPixel(a), pixelOf(device(a))) << a;
        if (a == b)
            continue;
        const Span ours = twipSpan(a, b);
        const Span general = covered(device(a), device(b), Cap::Flat);
        EXPECT_EQ(ours.first, general.first) << a << " to " << b;
        EXPECT_EQ(ours.last, general.last) << a << " to " << b;
    }
}

// Exact cases: the covered pixels of flat ends, and the pixel a falling and a
// rising line take in each column.
struct TwipCase {
    const char* what;
    int x1, y1, x2, y2;
    Pixels pixels;
};

class WholeTwipLine : public ::testing::TestWithParam<TwipCase> {};

TEST_P(WholeTwipLine, CoversExactlyThesePixels)
{
    const TwipCase& c = GetParam();
    EXPECT_EQ(inIntegers(c.x1, c.y1, c.x2, c.y2).pixels, c.pixels);
    EXPECT_EQ(inFloatingPoint(c.x1, c.y1, c.x2, c.y2).pixels, c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WholeTwipLine,
    ::testing::Values(
        TwipCase{"short of the first centre", 0, 0, 7, 3, {}},
        TwipCase{"reaching the first centre", 0, 0, 8, 3, {{0, 0}}},
        TwipCase{"short of the second centre", 7, 0, 22, 3, {{0, 0}}},
        TwipCase{"reaching the second centre", 7, 0, 23, 3, {{0, 0}, {1, 0}}},
        TwipCase{"rising across three columns", 0, 44, 45, 1, {{0, 2}, {1, 1}, {2, 1}}},
        TwipCase{"falling across three columns", 0, 1, 45, 44, {{0, 0}, {1, 1}, {2, 2}}},
        TwipCase{"steep, down two rows", 5, 0, 9, 30, {{0, 0}, {0, 1}}},
        TwipCase{"backwards, the same pixels", 45, 44, 0, 1, {{0, 0}, {1, 1}, {2, 2}}},
        TwipCase{"off the box to the left", -100, 10, -40, 12, {}}),
    [](const ::testing::TestParamInfo<TwipCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });


// Short lines are remembered by their shape and moved by whole pixels. Every
// shape, slanted or along an axis, from each twip of a pixel, is drawn at two
// places in turn (the second finds it remembered) and must give the pixels of
// the integer walk there, in the line's order, with its ends.
TEST(ShortTwipLines, PaintTheWalksPixelsWhereverTheShapeLies)
{
    const auto walked = [](int x1, int y1, int x2, int y2) {
        std::vector<std::pair<int, int>> pixels;
        const ClipBox anywhere{-kTwipLimit, -kTwipLimit, kTwipLimit, kTwipLimit};
        LineEnds ends;
        if (x1 != x2 && y1 != y2) {
            ends = walkTwipLine(x1, y1, x2, y2, anywhere, [&](int x, int y) { pixels.emplace_back(x, y); });
        } else {
            const bool vertical = x1 == x2;
            const Span along = vertical ? twipSpan(y1, y2) : twipSpan(x1, x2);
            const int across = twipPixel(vertical ? x1 : y1);
            for (int k = along.first; k <= along.last; ++k)
                pixels.push_back(vertical ? std::pair{across, k} : std::pair{k, across});
            const bool forward = vertical ? y1 < y2 : x1 < x2;
            if (!pixels.empty()) {
                const auto [fx, fy] = forward ? pixels.front() : pixels.back();
                const auto [lx, ly] = forward ? pixels.back() : pixels.front();
                ends = {{fx, fy}, {lx, ly}};
            }
        }
        std::sort(pixels.begin(), pixels.end());
        return std::pair{pixels, ends};
    };
    ShortTwipLines lines;
    const int reach = ShortTwipLines::kReach - 1;
    // At the canvas's origin, well inside it, and near the far limit.
    const std::pair<int, int> places[] = {{0, 0}, {37 * 15, 21 * 15}, {kTwipLimit - 200, kTwipLimit - 700}};
    int shapes = 0;
    int wrong = 0;
    for (int start = 0; start < 15 * 15; start += 1) {
        for (int dx = -reach; dx <= reach; ++dx) {
            for (int dy = -reach; dy <= reach; ++dy) {
                for (const auto& [px, py] : places) {
                    const int x1 = px + start % 15 + (dx < 0 ? 45 : 0);
                    const int y1 = py + start / 15 + (dy < 0 ? 45 : 0);
                    const int x2 = x1 + dx;
                    const int y2 = y1 + dy;
                    if ((dx == 0 && dy == 0) || !ShortTwipLines::fits(x1, y1, x2, y2))
                        continue;
                    std::vector<std::pair<int, int>> pixels;
                    const auto [ends, cornerSide] =
                        lines.walk(x1, y1, x2, y2, [&](int x, int y) { pixels.emplace_back(x, y); });
                    // Along an axis and over two pixels or more.
                    EXPECT_EQ(cornerSide, (dx == 0 || dy == 0) && pixels.size() >= 2)
                        << x1 << "," << y1 << " to " << x2 << "," << y2;
                    const auto expected = walked(x1, y1, x2, y2);
                    // In the line's order: the first pixel handed over is its first end.
                    const bool ordered = pixels.empty() || (pixels.front().first == ends.first.x &&
                                                            pixels.front().second == ends.first.y);
                    std::sort(pixels.begin(), pixels.end());
                    ++shapes;
                    if (pixels != expected.first || !sameEnds(ends, expected.second) || !ordered) {
                        if (++wrong < 10)
                            ADD_FAILURE() << x1 << "," << y1 << " to " << x2 << "," << y2;
                    }
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << shapes;
    EXPECT_FALSE(ShortTwipLines::fits(-1, 0, 5, 5)) << "left of 0 the walk's rule changes";
    EXPECT_FALSE(ShortTwipLines::fits(100, 100, 132, 110)) << "32 twips is too far";
    EXPECT_TRUE(ShortTwipLines::fits(100, 100, 69, 131));
}

}  // namespace
}  // namespace trevanos::raster
