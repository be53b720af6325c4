/*
 * Counts, bounds and draws a generator's levels. strokesAt predicts a level's stroke count from
 * the marks alone, using saturating arithmetic. highestLevel climbs the levels until that count
 * would pass a budget. placementOf walks every level up to that one and fits their joint box into
 * the drawing square. drawGenerator then maps each stroke through that placement onto the surface
 * and tells the surface where each piece begins.
 */
#include "generator/generator_curve.h"

#include <algorithm>
#include <limits>

namespace trevanos {

namespace {

constexpr std::int64_t kSaturated = std::numeric_limits<std::int64_t>::max();

// Multiplies non-negative counts, giving kSaturated where the product would overflow.
std::int64_t product(std::int64_t a, std::int64_t b)
{
    if (a != 0 && b > kSaturated / a)
        return kSaturated;
    return a * b;
}

std::int64_t add(std::int64_t a, std::int64_t b) { return a > kSaturated - b ? kSaturated : a + b; }

// The square the carpet and the Hilbert curve fill, in twips.
constexpr double kSquareLeft = 1260;
constexpr double kSquareTop = 5;
constexpr double kSquareSide = 6000;
// The levels the placement looks at stop at this many strokes.
constexpr std::int64_t kPlacementStrokes = 50'000;

}  // namespace

Curve::Curve(const Generator& g) : initiator_(g.initiator), points_(g.points()), marks_(g.marks) {}

std::int64_t strokesAt(const Generator& g, int nivel)
{
    const std::int64_t sides = static_cast<std::int64_t>(initiatorPoints(g.initiator).size()) - 1;
    const std::int64_t replaced = std::count_if(g.marks.begin(), g.marks.end(), [](Mark m) { return m != Mark::Keep; });
    const std::int64_t kept = static_cast<std::int64_t>(g.marks.size()) - replaced;
    // With 3 sides, 3 replaced marks and 1 kept, level 1 has 3 strokes, level 2 has 9 + 3 = 12,
    // and level 3 has 27 + 12 = 39.
    std::int64_t growing = sides;  // the replaced strokes of the level
    std::int64_t fixed = 0;        // the kept ones, which stay for good
    for (int n = 1; n < nivel; ++n) {
        fixed = add(fixed, product(growing, kept));
        growing = product(growing, replaced);
    }
    return add(growing, fixed);
}

int highestLevel(const Generator& g, std::int64_t budget)
{
    int n = 1;
    // Stops below the first level over budget, and returns 1 even when level 1 itself is over it.
    while (n < kMaxGeneratorLevel && strokesAt(g, n + 1) <= budget)
        ++n;
    return n;
}

Placement placementOf(const Generator& g)
{
    const Curve curve(g);
    // Starting at 0 keeps the origin (0, 0) inside the box.
    double left = 0, right = 0, bottom = 0, top = 0;
    const auto take = [&](Point a, Point b) {
        left = std::min({left, a.x, b.x});
        right = std::max({right, a.x, b.x});
        bottom = std::min({bottom, a.y, b.y});
        top = std::max({top, a.y, b.y});
    };
    const int deepest = highestLevel(g, kPlacementStrokes);
    for (int n = 1; n <= deepest; ++n)
        curve.walk(n, take);
    const double size = std::max(right - left, top - bottom);
    Placement p;
    p.scale = kSquareSide / size;
    // For x in [0, 1] and y in [-0.2, 0.3], scale is 6000 and originY is 5 + 1500 + 1800 = 3305,
    // so y 0.3 lands at twip 1505 and y -0.2 at 4505, centred on 3005.
    p.originX = kSquareLeft + (kSquareSide - p.scale * (right - left)) / 2 - p.scale * left;
    p.originY = kSquareTop + (kSquareSide - p.scale * (top - bottom)) / 2 + p.scale * top;
    return p;
}

void drawGenerator(const Generator& g, int nivel, const Placement& place, Surface& surface)
{
    // -2 matches no piece, so the first stroke announces its piece even when that piece is -1.
    int shown = -2;
    Curve(g).walkPieces(nivel, [&](Point a, Point b, int piece) {
        if (piece != shown) {
            surface.copyBegins(nivel, piece);
            shown = piece;
        }
        surface.line(static_cast<float>(place.originX + place.scale * a.x),
                     static_cast<float>(place.originY - place.scale * a.y),
                     static_cast<float>(place.originX + place.scale * b.x),
                     static_cast<float>(place.originY - place.scale * b.y));
    });
}

}  // namespace trevanos
