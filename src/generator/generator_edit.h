#pragma once

#include <optional>

#include "generator/generator.h"
#include "generator/wording.h"

namespace trevanos {

// What the editor does to a generator as a pupil clicks: each edit gives the
// generator changed, or, where the result would not be one the file format
// takes, the same line reading such a file would give, and nothing changed.
struct Edited {
    std::optional<Generator> generator;
    Wording why;
};

// The lattice point nearest p; on a free lattice, p itself. A triangular
// lattice has rows √3/2 of a step apart, every other one shifted half a step,
// so that its points make equilateral triangles on the ends' line.
Point snapped(const Lattice& lattice, Point p);

// A new point splitting segment s (0 the first): both halves keep its mark.
Edited insertPoint(const Generator& g, int segment, Point p);
// Inner point i (0 the first after (0,0)) moved to p.
Edited movePoint(const Generator& g, int point, Point p);
// Inner point i taken away: its two segments become one with the first's mark.
Edited deletePoint(const Generator& g, int point);
// Segment s marked m.
Generator withMark(Generator g, int segment, Mark m);
// Replaced, kept, mirrored, and round again: what a click on a segment's mark does.
Mark nextMark(Mark m);

}  // namespace trevanos
