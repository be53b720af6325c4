/*
 * Plays the chaos game on a set of affine maps. MapsGame starts at the first map's fixed point,
 * turns the set's probabilities into running sums for picking maps, and throws away its first
 * kSkippedMoves moves. chaosPoints records each point with the map that made it; pictureView fits
 * a pixel grid to the attractor's box. chaosDensity counts the hits on each pixel of such a grid,
 * and plottedPoints marks each pixel with a map. Each of the three builds its own game from the
 * seed.
 */
#include "maps/chaos_points.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trevanos {

namespace {

// The first map's fixed point, o + M·p = p, lies on the set: a start there
// puts even the skipped points on it.
Vec2 fixedPoint(const AffineMap& m)
{
    // The entries of I − M, so that (I − M)·p = o is solved for p by Cramer's rule.
    const double a = 1 - m.edgeX.x, b = -m.edgeY.x, c = -m.edgeX.y, d = 1 - m.edgeY.y;
    const double det = a * d - b * c;  // not 0: the map shrinks
    return {(d * m.origin.x - b * m.origin.y) / det, (a * m.origin.y - c * m.origin.x) / det};
}

}  // namespace

// An empty set starts at (0, 0), without calling fixedPoint.
MapsGame::MapsGame(const MapSet& set, std::uint64_t seed)
    : maps_(set.maps), random_(seed), point_(set.maps.empty() ? Vec2{} : fixedPoint(set.maps.front()))
{
    double sum = 0;
    // Running sums: probabilities 0.5, 0.3, 0.2 give 0.5, 0.8, 1.0.
    for (const double p : probabilities(set))
        cumulative_.push_back(sum += p);
    for (int i = 0; i < kSkippedMoves; ++i) {
        // The skipped moves' map indices are not kept.
        std::uint8_t map = 0;
        move(map);
    }
}

ChaosPoints chaosPoints(const MapSet& set, std::uint64_t seed, std::size_t count)
{
    ChaosPoints out;
    // An empty set yields no points, whatever the count.
    if (set.maps.empty())
        return out;
    // The coordinates go in pairs, x then y, one pair per point; map[i] gets the index of the map
    // that made point i.
    out.xy.resize(count * 2);
    out.map.resize(count);
    MapsGame game(set, seed);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 p = game.move(out.map[i]);
        out.xy[2 * i] = static_cast<float>(p.x);
        out.xy[2 * i + 1] = static_cast<float>(p.y);
    }
    return out;
}

PixelView pictureView(const MapSet& set, int side)
{
    Box b = attractorBounds(set);
    // The margin is 2% of the box's longer side; the 1e-9 floor gives a box of a single point some
    // size.
    const double margin = 0.02 * std::max({b.width(), b.height(), 1e-9});
    b = {b.left - margin, b.bottom - margin, b.right + margin, b.top + margin};
    const double longer = std::max(b.width(), b.height());
    // A box 4 wide and 2 high with side 100 gives 100 × 50 pixels; each side is at least one
    // pixel.
    const int width = std::max(1, static_cast<int>(std::lround(side * b.width() / longer)));
    const int height = std::max(1, static_cast<int>(std::lround(side * b.height() / longer)));
    // The box widened to the pixels' shape, so that a unit is as long across as up.
    const double unit = longer / side;
    const double cx = (b.left + b.right) / 2, cy = (b.bottom + b.top) / 2;
    // Rounding can leave the pixel count off the box's ratio, so the box is rebuilt about its
    // centre at `unit` per pixel.
    return {width, height, {cx - unit * width / 2, cy - unit * height / 2, cx + unit * width / 2, cy + unit * height / 2}};
}

Density chaosDensity(const MapSet& set, std::uint64_t seed, std::size_t count, const PixelView& view)
{
    Density d{view.width, view.height, std::vector<std::uint32_t>(static_cast<std::size_t>(view.width) * static_cast<std::size_t>(view.height)), 0};
    if (set.maps.empty() || view.width <= 0 || view.height <= 0)
        return d;
    const double sx = view.width / view.shown.width();
    const double sy = view.height / view.shown.height();
    MapsGame game(set, seed);
    std::uint8_t map = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 p = game.move(map);
        // Tested before the cast, which then rounds down as floor would.
        const double px = (p.x - view.shown.left) * sx;
        const double py = (view.shown.top - p.y) * sy;
        // The negated test also drops NaN coordinates.
        if (!(px >= 0 && py >= 0 && px < view.width && py < view.height))
            continue;
        std::uint32_t& c = d.count[static_cast<std::size_t>(py) * static_cast<std::size_t>(view.width) + static_cast<std::size_t>(px)];
        // A count stops at the largest uint32 rather than wrapping to 0.
        if (c != std::numeric_limits<std::uint32_t>::max())
            ++c;
    }
    for (const std::uint32_t c : d.count)
        d.most = std::max(d.most, c);
    return d;
}

std::vector<std::uint8_t> plottedPoints(const MapSet& set, std::uint64_t seed, std::size_t count, const PixelView& view)
{
    std::vector<std::uint8_t> out(static_cast<std::size_t>(std::max(0, view.width)) * static_cast<std::size_t>(std::max(0, view.height)));
    if (set.maps.empty() || out.empty())
        return out;
    const double sx = view.width / view.shown.width();
    const double sy = view.height / view.shown.height();
    MapsGame game(set, seed);
    std::uint8_t map = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 p = game.move(map);
        // Tested before the cast, which then rounds down as floor would.
        const double px = (p.x - view.shown.left) * sx;
        const double py = (view.shown.top - p.y) * sy;
        // A pixel keeps the map + 1 of the last point that lands on it; 0 means that no point
        // landed there.
        if (px >= 0 && py >= 0 && px < view.width && py < view.height)
            out[static_cast<std::size_t>(py) * static_cast<std::size_t>(view.width) + static_cast<std::size_t>(px)] =
                static_cast<std::uint8_t>(map + 1);
    }
    return out;
}

}  // namespace trevanos
