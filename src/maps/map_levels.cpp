/*
 * Builds the unit square's images under every composition of n maps by depth-first recursion, and
 * counts them without building them. quadsAt sizes the output that mapLevel reserves, and
 * highestMapLevel picks the deepest level whose four strokes per quadrilateral fit a budget.
 */
#include "maps/map_levels.h"

#include <limits>

namespace trevanos {

namespace {

// The next map is composed on the inside of soFar, so the outermost map stays the one chosen at
// the top, carried down unchanged as `first`.
void descend(const MapSet& set, const AffineMap& soFar, int left, std::uint8_t first, std::vector<Quad>& out)
{
    if (left == 0) {
        out.push_back({{soFar.apply({0, 0}), soFar.apply({1, 0}), soFar.apply({1, 1}), soFar.apply({0, 1})}, first});
        return;
    }
    for (std::size_t i = 0; i < set.maps.size(); ++i)
        descend(set, compose(soFar, set.maps[i]), left - 1, first, out);
}

}  // namespace

long long quadsAt(const MapSet& set, int nivel)
{
    long long n = 1;
    for (int i = 0; i < nivel; ++i) {
        // Saturates before multiplying, so a deep level reports the largest value instead of
        // overflowing.
        if (n > std::numeric_limits<long long>::max() / kMaxMaps)
            return std::numeric_limits<long long>::max();
        n *= static_cast<long long>(set.maps.size());
    }
    return n;
}

int highestMapLevel(const MapSet& set, long long budget)
{
    if (set.maps.size() < 2)
        return 1;  // one map draws one quadrilateral at every level
    int nivel = 1;
    // With three maps and the default budget, level 10 needs 59049·4 = 236196 strokes and level 11
    // needs 708588, so the loop stops at 10. The answer is never below 1, even when level 1 alone
    // is over budget.
    while (quadsAt(set, nivel + 1) * 4 <= budget)
        ++nivel;
    return nivel;
}

std::vector<Quad> mapLevel(const MapSet& set, int nivel)
{
    std::vector<Quad> out;
    if (nivel == 0) {
        // Level 0 is the unit square itself under the identity, coloured as map 0.
        descend(set, AffineMap{}, 0, 0, out);
        return out;
    }
    out.reserve(static_cast<std::size_t>(quadsAt(set, nivel)));
    for (std::size_t i = 0; i < set.maps.size(); ++i)
        descend(set, set.maps[i], nivel - 1, static_cast<std::uint8_t>(i), out);
    return out;
}

}  // namespace trevanos
