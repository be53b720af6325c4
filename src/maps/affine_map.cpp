#include "maps/affine_map.h"

#include <algorithm>
#include <cmath>

namespace trevanos {

double AffineMap::stretch() const
{
    // The largest singular value of the matrix whose columns are the edges.
    const double a = edgeX.x, b = edgeY.x, c = edgeX.y, d = edgeY.y;
    const double sum = a * a + b * b + c * c + d * d;
    const double det = a * d - b * c;
    const double root = std::sqrt(std::max(0.0, sum * sum / 4 - det * det));
    return std::sqrt(sum / 2 + root);
}

std::optional<double> AffineMap::similarityRatio() const
{
    const double lx = std::hypot(edgeX.x, edgeX.y);
    const double ly = std::hypot(edgeY.x, edgeY.y);
    const double dot = edgeX.x * edgeY.x + edgeX.y * edgeY.y;
    // Dragged corners and decimals written in a file land a little off.
    const double tolerance = 1e-9 * std::max({lx, ly, 1e-300});
    if (lx == 0 || std::fabs(lx - ly) > tolerance || std::fabs(dot) > tolerance * std::max(lx, ly))
        return std::nullopt;
    return (lx + ly) / 2;
}

AffineMap compose(const AffineMap& outer, const AffineMap& inner)
{
    const Vec2 o = outer.apply(inner.origin);
    const auto linear = [&](Vec2 v) {
        return Vec2{v.x * outer.edgeX.x + v.y * outer.edgeY.x, v.x * outer.edgeX.y + v.y * outer.edgeY.y};
    };
    return {o, linear(inner.edgeX), linear(inner.edgeY)};
}

}  // namespace trevanos
