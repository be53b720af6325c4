#include "turtle/turtle.h"

#include <cmath>

namespace trevanos {

// Each component is rounded on its own with floor(v + 0.5), and the sine term is
// rounded before it is negated for the downward y axis. Errors accumulate.
void Turtle::Av(Int16 n)
{
    const double theta = rumbo.value() * kGrado;
    const Int16 dx = Int16::fromDouble(std::floor(std::cos(theta) * n.value() + 0.5));
    const Int16 dy = -Int16::fromDouble(std::floor(std::sin(theta) * n.value() + 0.5));
    canvas.rline(static_cast<float>(dx.value()), static_cast<float>(dy.value()));
}

void Turtle::re(Int16 n)
{
    const double theta = rumbo.value() * kGrado;
    const Int16 dx = -Int16::fromDouble(std::floor(n.value() * std::cos(theta) + 0.5));
    const Int16 dy = Int16::fromDouble(std::floor(n.value() * std::sin(theta) + 0.5));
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
