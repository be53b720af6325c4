#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <numeric>
#include <optional>
#include <ostream>
#include <vector>

#include "maps/chaos_points.h"
#include "maps/map_levels.h"
#include "maps/map_presets.h"

using namespace trevanos;

namespace {

struct PresetCase {
    std::size_t preset;
    // The closed form where the maps keep shapes and the copies do not overlap.
    std::optional<double> dimension;
};

void PrintTo(const PresetCase& c, std::ostream* os) { *os << mapPresets()[c.preset].name; }

const PresetCase kPresets[] = {
    {0, std::nullopt},
    {1, std::log(3.0) / std::log(2.0)},
    {2, 2.0},
    {3, 2.0},
};

class Preset : public testing::TestWithParam<PresetCase> {
protected:
    const MapSet& set() const { return mapPresets()[GetParam().preset]; }
};

// Points of the set itself, every point of it within eps · size of one: the
// first map's fixed point under each composition of maps, refined until the
// composition shrinks to eps.
std::vector<Vec2> pointsOfTheSet(const MapSet& set, double eps)
{
    const AffineMap& first = set.maps.front();
    // The fixed point, found by moving any point by the first map for long enough.
    Vec2 fixed{};
    for (int i = 0; i < 5000; ++i)
        fixed = first.apply(fixed);
    std::vector<Vec2> out;
    std::vector<AffineMap> open{AffineMap{}};
    while (!open.empty()) {
        const AffineMap w = open.back();
        open.pop_back();
        if (w.stretch() <= eps) {
            out.push_back(w.apply(fixed));
            continue;
        }
        for (const AffineMap& m : set.maps)
            open.push_back(compose(w, m));
    }
    return out;
}

// The nearest of many points, through a grid of cells: the rings around a
// point's cell are searched outwards until one holds a point, and one more.
class Nearest {
public:
    Nearest(const std::vector<Vec2>& points, double cell) : cell_(cell)
    {
        for (const Vec2& p : points)
            cells_[key2(p)].push_back(p);
    }
    double distance(Vec2 p) const
    {
        double best = INFINITY;
        const auto [cx, cy] = key(p);
        for (long long ring = 0; ring < 1000; ++ring) {
            const bool found = best < INFINITY;
            for (long long dx = -ring; dx <= ring; ++dx)
                for (long long dy = -ring; dy <= ring; ++dy) {
                    if (std::max(std::llabs(dx), std::llabs(dy)) != ring)
                        continue;
                    const auto at = cells_.find(pack(cx + dx, cy + dy));
                    if (at == cells_.end())
                        continue;
                    for (const Vec2& q : at->second)
                        best = std::min(best, std::hypot(q.x - p.x, q.y - p.y));
                }
            if (found)
                return best;
        }
        return best;
    }

private:
    static long long pack(long long x, long long y) { return x * 4'000'003 + y; }
    std::pair<long long, long long> key(Vec2 p) const
    {
        return {static_cast<long long>(std::floor(p.x / cell_)), static_cast<long long>(std::floor(p.y / cell_))};
    }
    long long key2(Vec2 p) const { const auto [x, y] = key(p); return pack(x, y); }
    double cell_;
    std::unordered_map<long long, std::vector<Vec2>> cells_;
};

TEST_P(Preset, DimensionIsTheClosedFormOrABound)
{
    const std::optional<double> solved = similarityDimension(set());
    if (GetParam().dimension) {
        ASSERT_TRUE(solved);
        EXPECT_NEAR(*solved, *GetParam().dimension, 1e-9);
        return;
    }
    // The fern's maps squash: no similarity dimension, but a bound from
    // their stretches that its box count stays under.
    EXPECT_FALSE(solved);
    const std::optional<double> bound = stretchDimensionBound(set());
    ASSERT_TRUE(bound);
    double sum = 0;
    for (const AffineMap& m : set().maps)
        sum += std::pow(m.stretch(), *bound);
    EXPECT_NEAR(sum, 1, 1e-9);
    EXPECT_GT(*bound, 1.7);  // the fern's measured dimension, about 1.7-1.8
}

TEST_P(Preset, PointsLieOnTheSetAndInItsBounds)
{
    const ChaosPoints points = chaosPoints(set(), 2026, 200'000);
    const Box bounds = attractorBounds(set());
    const double size = bounds.size();
    const double eps = 0.004;
    const double allowed = (std::pow(largestStretch(set()), kSkippedMoves) + eps) * size + 1e-6 * size;
    const Nearest near(pointsOfTheSet(set(), eps), eps * size);
    double worst = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 p{points.xy[2 * i], points.xy[2 * i + 1]};
        ASSERT_TRUE(p.x >= bounds.left && p.x <= bounds.right && p.y >= bounds.bottom && p.y <= bounds.top) << i;
        worst = std::max(worst, near.distance(p));
    }
    EXPECT_LE(worst, allowed);
}

TEST_P(Preset, SharesFollowTheProbabilities)
{
    const std::size_t n = 1'000'000;
    const ChaosPoints points = chaosPoints(set(), 7, n);
    std::vector<double> share(set().maps.size());
    for (const std::uint8_t m : points.map)
        share[m] += 1.0 / static_cast<double>(n);
    const std::vector<double> p = probabilities(set());
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Within 1% of it; the fern's stem, chosen once in a hundred, within
        // five standard deviations of the count, about 5%.
        const double tolerance = std::max(0.01 * p[i], 5 * std::sqrt(p[i] * (1 - p[i]) / static_cast<double>(n)));
        EXPECT_NEAR(share[i], p[i], tolerance) << "map " << i + 1;
    }
}

TEST_P(Preset, BoxCountOfTheDensityIsNearTheDimension)
{
    // Boxes counted on the density of 10⁶ points at sides 1/16 to 1/256 of
    // a square around the set.
    const Box b = attractorBounds(set());
    const double side = std::max(b.width(), b.height());
    const Box square{b.left, b.bottom, b.left + side, b.bottom + side};
    std::vector<double> xs;
    std::vector<double> ys;
    for (int grid = 16; grid <= 256; grid *= 2) {
        const Density d = chaosDensity(set(), 11, 1'000'000, {grid, grid, square});
        const auto boxes = std::count_if(d.count.begin(), d.count.end(), [](std::uint32_t c) { return c > 0; });
        xs.push_back(std::log(grid));
        ys.push_back(std::log(static_cast<double>(boxes)));
    }
    const double mx = std::accumulate(xs.begin(), xs.end(), 0.0) / static_cast<double>(xs.size());
    const double my = std::accumulate(ys.begin(), ys.end(), 0.0) / static_cast<double>(ys.size());
    double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        sxy += (xs[i] - mx) * (ys[i] - my);
        sxx += (xs[i] - mx) * (xs[i] - mx);
    }
    const double slope = sxy / sxx;
    if (GetParam().dimension == 2) {
        // A set with area inside a fractal edge: at these sizes the edge's
        // boxes still weigh, and the slope climbs towards 2 as boxes shrink.
        EXPECT_GT(slope, 1.7);
        EXPECT_LE(slope, 2.05);
    } else if (GetParam().dimension) {
        EXPECT_NEAR(slope, *GetParam().dimension, 0.1);
    } else {
        EXPECT_LE(slope, *stretchDimensionBound(set()));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Preset, testing::ValuesIn(kPresets));

TEST(ChaosPoints, TheSameSeedPlacesTheSamePointsAndTheDensityCountsThem)
{
    const MapSet& fern = mapPresets()[0];
    const ChaosPoints a = chaosPoints(fern, 42, 50'000);
    const ChaosPoints b = chaosPoints(fern, 42, 50'000);
    EXPECT_EQ(a.xy, b.xy);
    EXPECT_EQ(a.map, b.map);
    EXPECT_NE(chaosPoints(fern, 43, 50'000).xy, a.xy);

    const Box shown = attractorBounds(fern);
    const Density d = chaosDensity(fern, 42, 50'000, {40, 80, shown});
    std::uint64_t total = 0;
    for (const std::uint32_t c : d.count)
        total += c;
    EXPECT_EQ(total, 50'000U);  // every point inside the bounds lands in one pixel
    // The fern stands upright: its tip is in the top row's pixels, its stem in the bottom's.
    const auto row = [&](int y) {
        return std::accumulate(d.count.begin() + y * 40, d.count.begin() + (y + 1) * 40, std::uint64_t{0});
    };
    EXPECT_GT(row(0), 0U);
    EXPECT_GT(row(79), 0U);
    const auto column = [&](int x) {
        std::uint64_t sum = 0;
        for (int y = 0; y < 80; ++y)
            sum += d.count[static_cast<std::size_t>(y * 40 + x)];
        return sum;
    };
    EXPECT_GT(column(0), 0U);
    EXPECT_GT(column(39), 0U);
}

TEST(ChaosPoints, DefaultChancesFollowAreaWithAFloor)
{
    MapSet set{"", {{{0, 0}, {0.5, 0}, {0, 0.5}}, {{0, 0}, {0.25, 0}, {0, 0.25}}, {{0, 0}, {0, 0}, {0, 0.5}}}, {}, {}};
    const std::vector<double> p = probabilities(set);
    ASSERT_EQ(p.size(), 3U);
    EXPECT_NEAR(p[0] / p[1], 4, 1e-12);          // four times the area
    EXPECT_NEAR(p[2], kLeastShare / 3 / (1 + kLeastShare / 3), 1e-12);  // no area, still chosen
    EXPECT_NEAR(p[0] + p[1] + p[2], 1, 1e-12);
}

TEST(MapLevels, LevelNHasEveryCompositionOfNMaps)
{
    const MapSet& triangle = mapPresets()[1];
    EXPECT_EQ(mapLevel(triangle, 0).size(), 1U);
    const std::vector<Quad> two = mapLevel(triangle, 2);
    ASSERT_EQ(two.size(), 9U);
    // m₂ ∘ m₃: the top copy of the triangle's bottom right copy, a quarter
    // the side, its corner at (0.5, 0) + (0.25, h)/2.
    const Quad& q = two[1 * 3 + 2];
    EXPECT_EQ(q.map, 1);
    EXPECT_NEAR(q.corner[0].x, 0.625, 1e-12);
    EXPECT_NEAR(q.corner[0].y, std::sqrt(3.0) / 8, 1e-12);
    EXPECT_NEAR(q.corner[2].x - q.corner[0].x, 0.25, 1e-12);
    EXPECT_EQ(quadsAt(triangle, 3), 27);
    EXPECT_EQ(highestMapLevel(triangle, 4 * 729), 6);
}

TEST(AffineMaps, SimilarityAndStretch)
{
    struct Case {
        AffineMap map;
        std::optional<double> ratio;
        double stretch;
    };
    const Case cases[] = {
        {{{3, 4}, {0.5, 0}, {0, 0.5}}, 0.5, 0.5},
        {{{0, 0}, {0.3, 0.4}, {-0.4, 0.3}}, 0.5, 0.5},   // turned
        {{{0, 0}, {0.3, 0.4}, {0.4, -0.3}}, 0.5, 0.5},   // turned and flipped
        {{{0, 0}, {0.5, 0}, {0, 0.25}}, std::nullopt, 0.5},  // squashed
        {{{0, 0}, {0.5, 0}, {0.5, 0.5}}, std::nullopt, 0.8090169943749475},  // sheared: (1+√5)/4
        {{{0, 0}, {0, 0}, {0, 0}}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.map.similarityRatio().has_value(), c.ratio.has_value());
        if (c.ratio && c.map.similarityRatio()) {
            EXPECT_NEAR(*c.map.similarityRatio(), *c.ratio, 1e-12);
        }
        EXPECT_NEAR(c.map.stretch(), c.stretch, 1e-12);
    }
}

}  // namespace
