#include "generator/generator.h"

#include <cmath>

namespace trevanos {

std::vector<Point> Generator::points() const
{
    std::vector<Point> all;
    all.reserve(interiores.size() + 2);
    all.push_back({0, 0});
    all.insert(all.end(), interiores.begin(), interiores.end());
    all.push_back({1, 0});
    return all;
}

std::vector<Point> initiatorPoints(Initiator i)
{
    switch (i) {
    case Initiator::Segmento:
        return {{0, 0}, {1, 0}};
    case Initiator::Triangulo:
        return {{0, 0}, {0.5, std::sqrt(3.0) / 2}, {1, 0}, {0, 0}};
    case Initiator::Cuadrado:
        return {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    }
    return {};
}

bool closed(Initiator i) { return i != Initiator::Segmento; }

}  // namespace trevanos
