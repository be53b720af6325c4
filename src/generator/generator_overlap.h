#pragma once

#include "generator/generator.h"
#include "generator/wording.h"

namespace trevanos {

// Whether the pieces of a level share a stretch of positive length or cross
// each other. Then the copies are not disjoint, the similarity dimension is
// only an upper bound, and a closed figure's area is not the area it
// encloses. Touching at a point, as the Peano curve does, is neither.
struct Overlap {
    enum class Kind { None, Share, Cross };
    Kind kind = Kind::None;
    int nivel = 0;  // the first level where it happens

    bool found() const { return kind != Kind::None; }
    // One sentence for the window: "Desde el nivel 2 los trozos se cruzan: …".
    std::string sentence() const;
    Wording wording() const;
};

// Looks at levels 2 and 3, and deeper while a level has at most 1024
// strokes: a generator that keeps clear of itself there almost always does
// for good, but a steep spike may meet its neighbour's only at level 4.
Overlap findOverlap(const Generator& g);

// The same on any polyline (closed: its last point is its first).
Overlap::Kind overlapOf(const std::vector<Point>& polyline, bool closed);

}  // namespace trevanos
