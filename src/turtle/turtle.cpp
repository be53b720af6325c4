#include "turtle/turtle.h"

#include <cmath>

namespace trevanos {

void Turtle::Av(Int16 n)
{
    const double theta = rumbo.value() * kGrado;
    const Int16 dx = roundHalfUp(std::cos(theta) * n.value());
    const Int16 dy = -roundHalfUp(std::sin(theta) * n.value());
    canvas.rline(static_cast<float>(dx.value()), static_cast<float>(dy.value()));
}

void Turtle::re(Int16 n)
{
    const double theta = rumbo.value() * kGrado;
    const Int16 dx = -roundHalfUp(std::cos(theta) * n.value());
    const Int16 dy = roundHalfUp(std::sin(theta) * n.value());
    canvas.rline(static_cast<float>(dx.value()), static_cast<float>(dy.value()));
}

Int16 Turtle::roundHalfUp(double v) { return Int16::fromDouble(std::floor(v + 0.5)); }

}  // namespace trevanos
