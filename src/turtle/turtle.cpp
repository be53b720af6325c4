#include "turtle/turtle.h"

#include <array>
#include <cmath>

namespace trevanos {

namespace {

struct Direction {
    double cos;
    double sin;
};

// After any turn the heading lies in -359..359, so the cosine and sine of every
// heading are worked out once, by the same functions as on the spot: the same
// bits, without a sincos for each of the hundreds of thousands of moves.
constexpr int kHeadings = 359;
const std::array<Direction, 2 * kHeadings + 1> kDirections = [] {
    std::array<Direction, 2 * kHeadings + 1> table{};
    for (int h = -kHeadings; h <= kHeadings; ++h) {
        const double theta = h * kGrado;
        const int index = h + kHeadings;
        table[static_cast<std::size_t>(index)] = {std::cos(theta), std::sin(theta)};
    }
    return table;
}();

Direction direction(Int16 rumbo)
{
    const int h = rumbo.value();
    if (h >= -kHeadings && h <= kHeadings) {
        const int index = h + kHeadings;
        return kDirections[static_cast<std::size_t>(index)];
    }
    const double theta = h * kGrado;  // a heading set directly, never turned
    return {std::cos(theta), std::sin(theta)};
}

}  // namespace

// Each component is rounded on its own with floor(v + 0.5), and the sine term is
// rounded before it is negated for the downward y axis. Errors accumulate.
void Turtle::Av(Int16 n)
{
    const Direction d = direction(rumbo);
    const Int16 dx = Int16::fromDouble(std::floor(d.cos * n.value() + 0.5));
    const Int16 dy = -Int16::fromDouble(std::floor(d.sin * n.value() + 0.5));
    canvas.rline(static_cast<float>(dx.value()), static_cast<float>(dy.value()));
}

void Turtle::re(Int16 n)
{
    const Direction d = direction(rumbo);
    const Int16 dx = -Int16::fromDouble(std::floor(n.value() * d.cos + 0.5));
    const Int16 dy = Int16::fromDouble(std::floor(n.value() * d.sin + 0.5));
    canvas.rline(static_cast<float>(dx.value()), static_cast<float>(dy.value()));
}

void Turtle::gi(Int16 n)
{
    rumbo = (rumbo + n) % 360;
}

void Turtle::gd(Int16 n)
{
    rumbo = (rumbo - n) % 360;
}

}  // namespace trevanos
