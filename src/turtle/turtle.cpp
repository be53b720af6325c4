#include "turtle/turtle.h"

#include <array>
#include <cmath>

namespace trevanos {

namespace {

struct Direction {
    double cos;
    double sin;
};

Direction exactly(int heading)
{
    const double theta = heading * kDegree;
    return {std::cos(theta), std::sin(theta)};
}

// Every heading a turn can leave, -359..359, with its cosine and sine worked
// out once by the same functions: a sine and a cosine for each of a figure's
// moves cost more than all the rest of its drawing.
constexpr int kHeadings = 359;
const std::array<Direction, 2 * kHeadings + 1> kDirections = [] {
    std::array<Direction, 2 * kHeadings + 1> table{};
    for (int h = -kHeadings; h <= kHeadings; ++h) {
        const int index = h + kHeadings;
        table[static_cast<std::size_t>(index)] = exactly(h);
    }
    return table;
}();

Direction direction(Int16 rumbo)
{
    const int h = rumbo.value();
    if (h < -kHeadings || h > kHeadings)
        return exactly(h);  // a heading set directly, never turned
    const int index = h + kHeadings;
    return kDirections[static_cast<std::size_t>(index)];
}

}  // namespace

void Turtle::Av(Int16 n)
{
    const Direction d = direction(rumbo);
    const Int16 dx = roundHalfUp(d.cos * n.value());
    const Int16 dy = -roundHalfUp(d.sin * n.value());
    canvas.rline(static_cast<float>(dx.value()), static_cast<float>(dy.value()));
}

void Turtle::re(Int16 n)
{
    const Direction d = direction(rumbo);
    const Int16 dx = -roundHalfUp(d.cos * n.value());
    const Int16 dy = roundHalfUp(d.sin * n.value());
    canvas.rline(static_cast<float>(dx.value()), static_cast<float>(dy.value()));
}

Int16 Turtle::roundHalfUp(double v) { return Int16::fromDouble(std::floor(v + 0.5)); }

}  // namespace trevanos
