#include "maps/map_set.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <queue>

namespace trevanos {

namespace {

// Distinct on paper and on the projector, one for each of up to 16 maps.
constexpr Rgb kMapColours[] = {
    {0, 114, 178},  {213, 94, 0},   {0, 158, 115},  {204, 121, 167}, {230, 159, 0},  {86, 180, 233},
    {120, 60, 20},  {90, 90, 90},   {150, 0, 60},   {0, 90, 50},     {60, 40, 150},  {180, 150, 0},
    {0, 130, 140},  {200, 40, 40},  {110, 140, 30}, {40, 40, 40},
};

Box boxOf(const std::vector<Vec2>& points)
{
    Box b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Vec2& p : points) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
    }
    return b;
}

std::vector<Vec2> corners(const Box& b)
{
    return {{b.left, b.bottom}, {b.right, b.bottom}, {b.right, b.top}, {b.left, b.top}};
}

// The box around every map's image of the box: the set, inside the box,
// stays inside this one.
Box hullOfImages(const MapSet& set, const Box& b)
{
    std::vector<Vec2> images;
    images.reserve(4 * set.maps.size());
    for (const AffineMap& m : set.maps)
        for (const Vec2& c : corners(b))
            images.push_back(m.apply(c));
    return boxOf(images);
}

}  // namespace

// The page (WebAssembly) and the desktop must frame the points alike to the
// last bit: sqrt is exact in both, hypot need not be.
double Box::size() const { return std::sqrt(width() * width() + height() * height()); }

std::vector<double> areaProbabilities(const std::vector<AffineMap>& maps)
{
    double total = 0;
    for (const AffineMap& m : maps)
        total += std::fabs(m.det());
    const double n = static_cast<double>(maps.size());
    std::vector<double> p;
    p.reserve(maps.size());
    for (const AffineMap& m : maps)
        p.push_back(total > 0 ? std::max(std::fabs(m.det()) / total, kLeastShare / n) : 1 / n);
    const double sum = std::accumulate(p.begin(), p.end(), 0.0);
    for (double& v : p)
        v /= sum;
    return p;
}

std::vector<double> probabilities(const MapSet& set)
{
    if (set.weights.size() != set.maps.size())
        return areaProbabilities(set.maps);
    const double sum = std::accumulate(set.weights.begin(), set.weights.end(), 0.0);
    std::vector<double> p = set.weights;
    for (double& v : p)
        v /= sum;
    return p;
}

Rgb colourOf(const MapSet& set, std::size_t map)
{
    if (map < set.colours.size())
        return set.colours[map];
    return kMapColours[map % std::size(kMapColours)];
}

double largestStretch(const MapSet& set)
{
    double s = 0;
    for (const AffineMap& m : set.maps)
        s = std::max(s, m.stretch());
    return s;
}

Box attractorBounds(const MapSet& set)
{
    // A disc every map takes into itself holds the set: around c, of radius
    // R ≥ |f(c) − c| + s·R for every map f of stretch s.
    Vec2 c{};
    for (const AffineMap& m : set.maps) {
        c.x += m.origin.x / static_cast<double>(set.maps.size());
        c.y += m.origin.y / static_cast<double>(set.maps.size());
    }
    double radius = 0;
    for (const AffineMap& m : set.maps) {
        const Vec2 f = m.apply(c);
        const double dx = f.x - c.x, dy = f.y - c.y;
        radius = std::max(radius, std::sqrt(dx * dx + dy * dy) / (1 - m.stretch()));
    }
    Box b{c.x - radius, c.y - radius, c.x + radius, c.y + radius};
    // The box around the images holds the set too, so the set lies where
    // both overlap; each round shrinks the box towards it, until a round
    // changes nothing visible. (Maps that turn may keep the hull as large.)
    for (int round = 0; round < 2000; ++round) {
        const Box hull = hullOfImages(set, b);
        const Box next{std::max(b.left, hull.left), std::max(b.bottom, hull.bottom), std::min(b.right, hull.right),
                       std::min(b.top, hull.top)};
        const double change = (next.left - b.left) + (b.right - next.right) + (next.bottom - b.bottom) + (b.top - next.top);
        b = next;
        if (change <= 1e-12 * std::max(1.0, b.size()))
            break;
    }
    // The corners of the box under compositions of maps, the piece that
    // stretches most refined first, until every piece is a few thousandths
    // of the box: the set lies in their parallelograms, and these hug it
    // closer than the box, turned or not.
    constexpr double kFine = 0.004;
    constexpr std::size_t kMostPieces = 60'000;
    // Pieces alike in stretch are refined in the order they were made, so
    // that every standard library refines the same ones.
    struct Piece {
        double stretch;
        std::uint64_t made;
        AffineMap w;
        bool operator<(const Piece& other) const
        {
            return stretch != other.stretch ? stretch < other.stretch : made > other.made;
        }
    };
    std::priority_queue<Piece> open;
    std::uint64_t made = 0;
    open.push({1, made++, AffineMap{}});
    while (open.top().stretch > kFine && open.size() + set.maps.size() <= kMostPieces) {
        const AffineMap w = open.top().w;
        open.pop();
        for (const AffineMap& m : set.maps) {
            const AffineMap piece = compose(w, m);
            open.push({piece.stretch(), made++, piece});
        }
    }
    std::vector<Vec2> points;
    for (; !open.empty(); open.pop())
        for (const Vec2& corner : corners(b))
            points.push_back(open.top().w.apply(corner));
    return boxOf(points);
}

double solveRatioEquation(const std::vector<double>& ratios)
{
    // Σ rᵢᴰ falls as D grows: halve the bracket until it is a point.
    const auto sum = [&](double d) {
        double s = 0;
        for (const double r : ratios)
            s += std::pow(r, d);
        return s;
    };
    double lo = 0;
    double hi = 1;
    while (sum(hi) > 1 && hi < 1e6)
        hi *= 2;
    for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
        const double mid = (lo + hi) / 2;
        (sum(mid) > 1 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

std::optional<double> similarityDimension(const MapSet& set)
{
    std::vector<double> ratios;
    for (const AffineMap& m : set.maps) {
        const std::optional<double> r = m.similarityRatio();
        if (!r || *r <= 0 || *r >= 1)
            return std::nullopt;
        ratios.push_back(*r);
    }
    if (ratios.empty())
        return std::nullopt;
    return solveRatioEquation(ratios);
}

std::optional<double> stretchDimensionBound(const MapSet& set)
{
    std::vector<double> ratios;
    for (const AffineMap& m : set.maps) {
        const double s = m.stretch();
        if (s >= 1)
            return std::nullopt;
        if (s > 0)
            ratios.push_back(s);
    }
    if (ratios.empty())
        return std::nullopt;
    return solveRatioEquation(ratios);
}

}  // namespace trevanos
