// "Juego del caos": the die, the rules, the shares, the seed, and the points
// landing on the figure the game is meant to draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "chaos/chaos_game.h"
#include "chaos/chaos_picture.h"
#include "chaos/chaos_presets.h"
#include "maps/chaos_points.h"
#include "maps/map_presets.h"

namespace trevanos {
namespace {

ChaosSetup polygon(int n, ChaosRule rule = ChaosRule::Any, bool centre = false)
{
    ChaosSetup s;
    s.vertices = regularPolygon(n);
    s.rule = rule;
    s.centre = centre;
    return s;
}

TEST(ChaosDie, FacesNameTargetsAsInClass)
{
    struct Case {
        int targets;
        int faces;
        std::vector<int> vertexOfFace;  // for faces 1, 2, ...
    };
    const std::vector<Case> cases{
        {3, 6, {0, 0, 1, 1, 2, 2}},  // 1-2, 3-4, 5-6
        {6, 6, {0, 1, 2, 3, 4, 5}},
        {4, 4, {0, 1, 2, 3}},
        {5, 5, {0, 1, 2, 3, 4}},
        {8, 8, {0, 1, 2, 3, 4, 5, 6, 7}},
        {9, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}},  // eight corners and the centre
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targets);
        ASSERT_EQ(dieFaces(c.targets), c.faces);
        for (int face = 1; face <= c.faces; ++face)
            EXPECT_EQ(targetOfFace(face, c.targets), c.vertexOfFace[static_cast<std::size_t>(face - 1)]) << face;
    }
}

TEST(ChaosDie, MoveReportsFaceTargetAndSegment)
{
    ChaosGame game(polygon(3), 7);
    ChaosPoint before = game.current();
    for (int k = 0; k < 50; ++k) {
        const ChaosMove m = game.move();
        EXPECT_GE(m.face, 1);
        EXPECT_LE(m.face, 6);
        EXPECT_EQ(m.target, (m.face - 1) / 2);
        EXPECT_EQ(m.from, before);
        const ChaosPoint t = game.targets()[static_cast<std::size_t>(m.target)];
        EXPECT_NEAR(m.to.x, (m.from.x + t.x) / 2, 1e-12);
        EXPECT_NEAR(m.to.y, (m.from.y + t.y) / 2, 1e-12);
        before = m.to;
    }
}

TEST(ChaosRules, NeverBrokenOverManyMoves)
{
    struct Case {
        const char* name;
        ChaosSetup setup;
    };
    std::vector<Case> cases{
        {"triangle, no repeat", polygon(3, ChaosRule::NoRepeat)},
        {"square, no repeat", polygon(4, ChaosRule::NoRepeat)},
        {"square, not opposite", polygon(4, ChaosRule::NotOpposite)},
        {"hexagon, not opposite", polygon(6, ChaosRule::NotOpposite)},
        {"octagon and centre, not opposite", polygon(8, ChaosRule::NotOpposite, true)},
        {"pentagon and centre, no repeat", polygon(5, ChaosRule::NoRepeat, true)},
        {"carpet, not opposite", presetSetup(ChaosPreset::Carpet)},
    };
    cases.back().setup.rule = ChaosRule::NotOpposite;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChaosGame game(c.setup, 2024);
        const int n = static_cast<int>(game.targets().size());
        const int round = n - (c.setup.centre ? 1 : 0);
        int last = -1;
        int rethrows = 0;
        for (int k = 0; k < 100'000; ++k) {
            const ChaosMove m = game.move();
            rethrows += m.rethrows;
            if (last >= 0 && c.setup.rule == ChaosRule::NoRepeat) {
                ASSERT_NE(m.target, last) << "move " << k;
            }
            if (last >= 0 && last < round && c.setup.rule == ChaosRule::NotOpposite) {
                ASSERT_NE(m.target, (last + round / 2) % round) << "move " << k;
            }
            last = m.target;
        }
        // The rule is kept by throwing again, not by never naming the target.
        EXPECT_GT(rethrows, 1000);
        // Every allowed target still comes up.
        for (std::int64_t count : game.counts())
            EXPECT_GT(count, 100'000 / n / 3);
    }
}

TEST(ChaosRules, NotOppositeOnlyWhereThereIsOne)
{
    EXPECT_FALSE(ruleApplies(polygon(5, ChaosRule::NotOpposite)));
    EXPECT_TRUE(ruleApplies(polygon(6, ChaosRule::NotOpposite)));
    EXPECT_TRUE(ruleApplies(polygon(5, ChaosRule::NoRepeat)));
    const ChaosSetup centred = polygon(4, ChaosRule::NotOpposite, true);
    EXPECT_EQ(forbiddenAfter(centred, 5, 1), 3);
    EXPECT_EQ(forbiddenAfter(centred, 5, 4), std::nullopt);  // after the centre anything goes
    EXPECT_EQ(forbiddenAfter(polygon(5, ChaosRule::NotOpposite), 5, 2), std::nullopt);
}

TEST(ChaosShares, PlainTriangleNamesEachCornerAlike)
{
    ChaosGame game(presetSetup(ChaosPreset::Triangle), 99);
    game.play(1'000'000);
    for (std::int64_t count : game.counts())
        EXPECT_NEAR(static_cast<double>(count) / 1e6, 1.0 / 3, 0.01 / 3);
}

TEST(ChaosSeed, SameSeedSamePointsOtherSeedOthers)
{
    for (ChaosPreset preset : kChaosPresets) {
        ChaosGame a(presetSetup(preset), 12345);
        ChaosGame b(presetSetup(preset), 12345);
        ChaosGame c(presetSetup(preset), 12346);
        a.play(2000);
        b.play(1000);
        b.play(1000);
        c.play(2000);
        const auto same = [](const ChaosDot& p, const ChaosDot& q) {
            return p.x == q.x && p.y == q.y && p.target == q.target;
        };
        EXPECT_TRUE(std::ranges::equal(a.dots(), b.dots(), same));
        EXPECT_FALSE(std::ranges::equal(a.dots(), c.dots(), same));
        // Started again, the game throws the same again.
        const std::vector<ChaosDot> first = a.dots();
        a.restart(12345);
        a.play(2000);
        EXPECT_TRUE(std::ranges::equal(a.dots(), first, same));
    }
}

// Where a point lies in level `levels` of Sierpinski's triangle on the
// corners a, b, c: in one of the three half-size corner triangles at every
// level, read from its barycentric coordinates. The slack, the points' own
// error, doubles with the coordinates at each level.
bool inSierpinskiLevel(ChaosPoint p, std::span<const ChaosPoint> t, int levels, double slack)
{
    const double det = (t[1].y - t[2].y) * (t[0].x - t[2].x) + (t[2].x - t[1].x) * (t[0].y - t[2].y);
    std::array<double, 3> w{};
    w[0] = ((t[1].y - t[2].y) * (p.x - t[2].x) + (t[2].x - t[1].x) * (p.y - t[2].y)) / det;
    w[1] = ((t[2].y - t[0].y) * (p.x - t[2].x) + (t[0].x - t[2].x) * (p.y - t[2].y)) / det;
    w[2] = 1 - w[0] - w[1];
    for (int level = 0; level < levels; ++level) {
        if (std::ranges::any_of(w, [&](double v) { return v < -slack; }))
            return false;
        const auto corner = static_cast<std::size_t>(std::ranges::max_element(w) - w.begin());
        if (w[corner] < 0.5 - slack)
            return false;  // in the middle hole
        for (std::size_t k = 0; k < 3; ++k)
            w[k] = k == corner ? 2 * w[k] - 1 : 2 * w[k];
        slack *= 2;
    }
    return true;
}

// Level `levels` of the carpet on the square [-s, s]²: no point in a middle
// ninth; the slack grows threefold at each level as the coordinates do.
bool inCarpetLevel(ChaosPoint p, double s, int levels, double slack)
{
    double x = (p.x + s) / (2 * s);
    double y = (p.y + s) / (2 * s);
    for (int level = 0; level < levels; ++level) {
        if (x < -slack || x > 1 + slack || y < -slack || y > 1 + slack)
            return false;
        if (x > 1.0 / 3 + slack && x < 2.0 / 3 - slack && y > 1.0 / 3 + slack && y < 2.0 / 3 - slack)
            return false;
        x = std::clamp(x, 0.0, 1.0) * 3;
        y = std::clamp(y, 0.0, 1.0) * 3;
        x -= std::min(std::floor(x), 2.0);
        y -= std::min(std::floor(y), 2.0);
        slack *= 3;
    }
    return true;
}

TEST(ChaosAttractor, PointsAfterTheFirstTwentyLieOnTheFigure)
{
    {
        ChaosGame game(presetSetup(ChaosPreset::Triangle), 5);
        game.play(200'000);
        const auto& t = game.targets();
        int off = 0;
        for (std::size_t k = 20; k < game.dots().size(); ++k) {
            const ChaosDot& d = game.dots()[k];
            // The points are kept as floats: 1e-7 of the figure, far below 2^-20.
            off += inSierpinskiLevel({d.x, d.y}, t, 20, 1e-7) ? 0 : 1;
        }
        EXPECT_EQ(off, 0);
        // A point only a little inside the middle hole is caught.
        const ChaosPoint hole{(t[0].x + t[1].x + t[2].x) / 3, (t[0].y + t[1].y + t[2].y) / 3};
        EXPECT_FALSE(inSierpinskiLevel(hole, t, 20, 1e-9));
    }
    {
        ChaosGame game(presetSetup(ChaosPreset::Carpet), 5);
        game.play(200'000);
        const double s = std::abs(game.targets()[0].x);
        int off = 0;
        for (std::size_t k = 20; k < game.dots().size(); ++k) {
            const ChaosDot& d = game.dots()[k];
            off += inCarpetLevel({d.x, d.y}, s, 12, 1e-7) ? 0 : 1;
        }
        EXPECT_EQ(off, 0);
        EXPECT_FALSE(inCarpetLevel({0.05, 0}, s, 12, 1e-9));
    }
}

// How far two convex polygons stand apart along the axis that parts them
// best: above 0 apart, 0 touching, below 0 overlapping.
double gap(std::span<const ChaosPoint> a, std::span<const ChaosPoint> b)
{
    double best = -1e300;
    for (std::span<const ChaosPoint> poly : {a, b}) {
        for (std::size_t k = 0; k < poly.size(); ++k) {
            const ChaosPoint p = poly[k];
            const ChaosPoint q = poly[(k + 1) % poly.size()];
            const double len = std::hypot(q.x - p.x, q.y - p.y);
            const ChaosPoint normal{(q.y - p.y) / len, (p.x - q.x) / len};
            double aMin = 1e300, aMax = -1e300, bMin = 1e300, bMax = -1e300;
            for (const ChaosPoint& v : a) {
                aMin = std::min(aMin, v.x * normal.x + v.y * normal.y);
                aMax = std::max(aMax, v.x * normal.x + v.y * normal.y);
            }
            for (const ChaosPoint& v : b) {
                bMin = std::min(bMin, v.x * normal.x + v.y * normal.y);
                bMax = std::max(bMax, v.x * normal.x + v.y * normal.y);
            }
            best = std::max(best, std::max(bMin - aMax, aMin - bMax));
        }
    }
    return best;
}

// The polygon shrunk towards its corner k as a move of `ratio` does.
std::vector<ChaosPoint> copyTowards(const std::vector<ChaosPoint>& poly, std::size_t k, double ratio)
{
    std::vector<ChaosPoint> copy;
    copy.reserve(poly.size());
    for (const ChaosPoint& p : poly)
        copy.push_back({p.x + ratio * (poly[k].x - p.x), p.y + ratio * (poly[k].y - p.y)});
    return copy;
}

TEST(ChaosRatio, CopiesJustTouchAtTheTouchingRatio)
{
    EXPECT_NEAR(touchingRatio(3), 0.5, 1e-15);
    EXPECT_NEAR(touchingRatio(4), 0.5, 1e-15);
    EXPECT_NEAR(touchingRatio(5), (std::sqrt(5.0) - 1) / 2, 1e-15);
    EXPECT_NEAR(touchingRatio(6), 2.0 / 3, 1e-15);
    for (int n = kMinVertices; n <= kMaxVertices; ++n) {
        SCOPED_TRACE(n);
        const std::vector<ChaosPoint> poly = regularPolygon(n);
        const double r = touchingRatio(n);
        const auto closest = [&](double ratio) {
            double g = 1e300;
            for (std::size_t i = 0; i < poly.size(); ++i)
                for (std::size_t j = i + 1; j < poly.size(); ++j)
                    g = std::min(g, gap(copyTowards(poly, i, ratio), copyTowards(poly, j, ratio)));
            return g;
        };
        EXPECT_NEAR(closest(r), 0, 1e-12);
        EXPECT_GT(closest(r + 1e-3), 0);  // moving further: smaller copies, apart
        EXPECT_LT(closest(r - 1e-3), 0);  // less far: larger copies, overlapping
    }
}

TEST(ChaosSetupTest, TargetsRoundThePolygonThenTheCentre)
{
    const std::vector<ChaosPoint> square = regularPolygon(4);
    ASSERT_EQ(square.size(), 4U);
    // From the top left, clockwise on the screen.
    EXPECT_LT(square[0].x, 0);
    EXPECT_LT(square[0].y, 0);
    EXPECT_GT(square[1].x, 0);
    EXPECT_LT(square[1].y, 0);
    EXPECT_GT(square[2].y, 0);
    const std::vector<ChaosPoint> carpet = targetsOf(presetSetup(ChaosPreset::Carpet));
    ASSERT_EQ(carpet.size(), 8U);
    EXPECT_NEAR(carpet[1].x, 0, 1e-12);  // the top side's middle, after its first corner
    EXPECT_NEAR(carpet[1].y, square[0].y, 1e-12);
    ChaosSetup centred = polygon(3, ChaosRule::Any, true);
    centred.vertices[0] = {0, -3};  // moved anywhere
    const std::vector<ChaosPoint> t = targetsOf(centred);
    ASSERT_EQ(t.size(), 4U);
    EXPECT_NEAR(t[3].y, (-3 + 2 * centred.vertices[1].y) / 3, 1e-12);
}

// The fern's maps in the game: each throw rolls the map the set's own game
// rolls from the same seed (chaosPoints, which every face plots), the point
// follows the set's points on the board, and each map's share keeps to its
// probability.
TEST(ChaosFern, RollsTheMapsAsTheSetsOwnGame)
{
    const ChaosSetup fern = presetSetup(ChaosPreset::FernMaps);
    ASSERT_TRUE(fern.maps);
    const MapSet& set = *fern.maps;
    constexpr std::size_t kMoves = 1'000'000;
    ChaosGame game(fern, 11);
    game.play(static_cast<std::int64_t>(kMoves));
    ASSERT_EQ(game.targets().size(), 4U);
    const ChaosPoints own = chaosPoints(set, 11, kMoves - kSkippedMoves);
    const Box b = attractorBounds(set);
    const double s = 2 / std::max(b.width(), b.height());
    const std::vector<double> p = probabilities(set);
    std::vector<std::int64_t> counts(4, 0);
    for (std::size_t i = 0; i < kMoves; ++i) {
        const ChaosDot& d = game.dots()[i];
        ++counts[d.target];
        if (i < kSkippedMoves)
            continue;
        const std::size_t k = i - kSkippedMoves;
        ASSERT_EQ(d.target, own.map[k]) << "move " << i;
        // The starts differ; after a hundred moves the two points are one.
        if (i >= 100) {
            ASSERT_NEAR(d.x, s * (own.xy[2 * k] - (b.left + b.right) / 2), 1e-4) << "move " << i;
            ASSERT_NEAR(d.y, -s * (own.xy[2 * k + 1] - (b.bottom + b.top) / 2), 1e-4) << "move " << i;
            // Inside the square the board frames, which the fixed points alone do not fill.
            ASSERT_LE(std::max(std::abs(d.x), std::abs(d.y)), 1 + 1e-3) << "move " << i;
        }
    }
    for (std::size_t m = 0; m < 4; ++m)
        EXPECT_NEAR(static_cast<double>(counts[m]) / kMoves, p[m], 0.01) << "map " << m + 1;
    // Each target is where its map leaves a point where it is.
    const std::vector<AffineMap> onBoard = boardMaps(set);
    for (std::size_t m = 0; m < 4; ++m) {
        const ChaosPoint t = game.targets()[m];
        const Vec2 moved = onBoard[m].apply({t.x, t.y});
        EXPECT_NEAR(moved.x, t.x, 1e-12);
        EXPECT_NEAR(moved.y, t.y, 1e-12);
    }
}

// The fern's throws for the window's first seed, which the page's case
// counts too: the same seed rolls the same maps on both.
TEST(ChaosFern, FirstSeedsCountsAsOnThePage)
{
    ChaosGame game(presetSetup(ChaosPreset::FernMaps), 2024);
    game.play(10'000);
    EXPECT_EQ(game.counts(), (std::vector<std::int64_t>{112, 8515, 697, 676}));
}

TEST(ChaosNumbers, TriangleAreaLeft)
{
    EXPECT_EQ(triangleAreaLeft(0), 1);
    EXPECT_EQ(triangleAreaLeft(1), 0.75);
    EXPECT_NEAR(triangleAreaLeft(5), 243.0 / 1024, 1e-15);
}

TEST(ChaosPictureTest, PointsInTheirTargetsColoursAndAgainAfterARestart)
{
    ChaosGame game(presetSetup(ChaosPreset::Triangle), 1);
    const ChaosFrame frame(200, 100, game.targets());
    // The whole board inside the picture, the corners clear of its edges.
    for (const ChaosPoint& t : game.targets()) {
        const ChaosPoint p = frame.toPixels(t);
        EXPECT_GE(p.x, 10);
        EXPECT_LE(p.x, 190);
        EXPECT_GE(p.y, 10 - 1e-9);
        EXPECT_LE(p.y, 90 + 1e-9);
        const ChaosPoint back = frame.fromPixels(p);
        EXPECT_NEAR(back.x, t.x, 1e-12);
        EXPECT_EQ(vertexNear(frame, game.targets(), {p.x + 3, p.y - 2}, 5),
                  std::ranges::find(game.targets(), t) - game.targets().begin());
    }
    EXPECT_EQ(vertexNear(frame, game.targets(), frame.toPixels({0, 0}), 5), -1);

    const std::array<Rgb, 2> palette{{{255, 0, 0}, {0, 0, 255}}};
    ChaosPicture picture(frame);
    game.play(3000);
    picture.follow(game.dots(), palette);
    std::array<int, 3> seen{};
    for (std::uint32_t px : picture.pixels()) {
        seen[0] += px == 0xffff0000U;
        seen[1] += px == 0xff0000ffU;
        seen[2] += px != 0xffffffffU && px != 0xffff0000U && px != 0xff0000ffU;
    }
    EXPECT_GT(seen[0], 100);
    EXPECT_GT(seen[1], 100);
    EXPECT_EQ(seen[2], 0);
    // Point by point as it was played, or all at once: the same picture.
    ChaosPicture whole(frame);
    whole.follow(game.dots(), palette);
    EXPECT_EQ(whole.pixels(), picture.pixels());
    // Started again with fewer points, the picture starts again too.
    game.restart(2);
    game.play(10);
    picture.follow(game.dots(), palette);
    const auto plotted = std::ranges::count_if(picture.pixels(), [](std::uint32_t px) { return px != 0xffffffffU; });
    EXPECT_GT(plotted, 0);
    EXPECT_LE(plotted, 10);
}


// The window and the page show the examples' list and the fraction's choice
// from the game itself: each preset is found again, a moved corner or a
// changed fraction is none, and each choice gives back its fraction.
TEST(ChaosControls, PresetsAndFractionChoicesFoundAgain)
{
    for (std::size_t k = 0; k < kChaosPresets.size(); ++k)
        EXPECT_EQ(presetOf(presetSetup(kChaosPresets[k])), static_cast<int>(k));
    ChaosSetup moved = presetSetup(ChaosPreset::Triangle);
    moved.vertices[0].x += 0.01;
    EXPECT_EQ(presetOf(moved), -1);
    ChaosSetup third = presetSetup(ChaosPreset::Triangle);
    third.ratio = 1.0 / 3;
    EXPECT_EQ(presetOf(third), -1);
    // A set of maps is the fern's only with the fern's maps.
    ChaosSetup bent = presetSetup(ChaosPreset::FernMaps);
    bent.maps->maps[0].origin.x += 0.01;
    EXPECT_EQ(presetOf(bent), -1);

    struct Case {
        int choice;
        int corners;
        double ratio;
    };
    for (const Case c : {Case{0, 3, 0.5}, Case{1, 4, 1.0 / 3}, Case{2, 8, 2.0 / 3}, Case{kTouchingChoice, 5, touchingRatio(5)},
                         Case{kTypedChoice, 3, 0.7}}) {
        EXPECT_DOUBLE_EQ(ratioOfChoice(c.choice, c.corners, 0.7), c.ratio) << c.choice;
        ChaosSetup s;
        s.vertices = regularPolygon(c.corners);
        s.ratio = c.ratio;
        EXPECT_EQ(ratioChoiceOf(s), c.choice) << c.choice;
    }
    // Half the way is "1/2" by name, even where the copies touch at it too.
    ChaosSetup square;
    square.vertices = regularPolygon(4);
    EXPECT_EQ(ratioChoiceOf(square), 0);
}

}  // namespace
}  // namespace trevanos
