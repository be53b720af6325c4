#include "turtle/turtle.h"

namespace trevanos {

const std::array<Turtle::Direction, 2 * Turtle::kHeadings + 1> Turtle::kDirections = [] {
    std::array<Direction, 2 * kHeadings + 1> table{};
    for (int h = -kHeadings; h <= kHeadings; ++h) {
        const int index = h + kHeadings;
        table[static_cast<std::size_t>(index)] = exactly(h);
    }
    return table;
}();

Turtle::Direction Turtle::exactly(int heading)
{
    const double theta = heading * kGrado;
    return {std::cos(theta), std::sin(theta)};
}

}  // namespace trevanos
