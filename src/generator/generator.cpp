/*
 * Builds the generator's full polyline between its fixed ends and each initiator's corners, walked
 * clockwise from (0,0) with y upwards.
 */
#include "generator/generator.h"

#include <cmath>

namespace trevanos {

std::vector<Point> Generator::points() const
{
    std::vector<Point> all;
    all.reserve(inner.size() + 2);
    all.push_back({0, 0});
    all.insert(all.end(), inner.begin(), inner.end());
    all.push_back({1, 0});
    return all;
}

std::vector<Point> initiatorPoints(Initiator i)
{
    switch (i) {
    case Initiator::Segment:
        return {{0, 0}, {1, 0}};
    case Initiator::Triangle:
        // From (0,0) up to the apex and down to (1,0): clockwise when y points up.
        return {{0, 0}, {0.5, std::sqrt(3.0) / 2}, {1, 0}, {0, 0}};
    case Initiator::Square:
        return {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    }
    return {};
}

bool closed(Initiator i) { return i != Initiator::Segment; }

}  // namespace trevanos
