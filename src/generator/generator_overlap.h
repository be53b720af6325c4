#pragma once

#include "generator/generator.h"
#include "generator/wording.h"

namespace trevanos {

// Whether the pieces of a level share a stretch of positive length or cross
// each other. Then the copies are not disjoint, the similarity dimension is
// only an upper bound, and a closed figure's area is not the area it
// encloses. Touching at a point, as the Peano curve does, is neither.
struct Overlap {
    enum class Kind { Ninguno, Comparten, Cruzan };
    Kind kind = Kind::Ninguno;
    int nivel = 0;  // the first level where it happens

    bool found() const { return kind != Kind::Ninguno; }
    // One sentence for the window: "Desde el nivel 2 los trozos se cruzan: …".
    std::string sentence() const;
    Wording wording() const;
};

// Looks at levels 2 and 3: a generator that keeps clear of itself there
// almost always does for good, and level 3 of a 32-segment generator on a
// square is still only 4096 strokes.
Overlap findOverlap(const Generator& g);

// The same on any polyline (closed: its last point is its first).
Overlap::Kind overlapOf(const std::vector<Point>& polyline, bool closed);

}  // namespace trevanos
