#pragma once

#include <optional>

namespace trevanos {

struct Vec2 {
    double x = 0;
    double y = 0;

    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// One map of a set, as a pupil drags it on the editor: the parallelogram the
// unit square goes to, its corner (0,0) at origin and its sides along edgeX
// (where (1,0) goes) and edgeY (where (0,1) goes).
struct AffineMap {
    Vec2 origin;
    Vec2 edgeX{1, 0};
    Vec2 edgeY{0, 1};

    Vec2 apply(Vec2 p) const
    {
        return {origin.x + p.x * edgeX.x + p.y * edgeY.x, origin.y + p.x * edgeX.y + p.y * edgeY.y};
    }
    // The parallelogram's signed area, the unit square's being 1.
    double det() const { return edgeX.x * edgeY.y - edgeX.y * edgeY.x; }
    // The most it stretches any length: below 1 where it shrinks everything.
    double stretch() const;
    // The ratio of a map that keeps shapes (turned, flipped, scaled alike in
    // every direction); none for one that squashes or shears them.
    std::optional<double> similarityRatio() const;

    friend bool operator==(const AffineMap&, const AffineMap&) = default;
};

// outer ∘ inner: inner applied first.
AffineMap compose(const AffineMap& outer, const AffineMap& inner);

}  // namespace trevanos
