#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "maps/map_set.h"

namespace trevanos {

// The starting shape's image under one composition of maps: the unit
// square's outline, corners (0,0), (1,0), (1,1), (0,1) in that order.
struct Quad {
    std::array<Vec2, 4> corner;
    std::uint8_t map = 0;  // the map applied last, the outermost: its colour
};

// Level n: the unit square under every composition of n maps, mᵢ₁ ∘ … ∘ mᵢₙ,
// in order of i₁, then i₂…; level 0 is the square itself. The random points
// fill the set these converge to.
std::vector<Quad> mapLevel(const MapSet& set, int nivel);
// How many quadrilaterals level n has: maps to the power n, saturating.
long long quadsAt(const MapSet& set, int nivel);
// The deepest level of at most `budget` strokes, four to a quadrilateral.
int highestMapLevel(const MapSet& set, long long budget = 400'000);

}  // namespace trevanos
