#pragma once

#include "canvas/surface.h"

namespace trevanos {

// The two construction drawings at the right of the explanation box, from
// x = 8400 twips on. Both expect a black, solid pen; red strokes name their
// colour, dots and dotted guides use the pen. They leave the pen one pixel wide
// and solid, and never change its colour.

// The quadratic Koch curve: a side of length l and, below it, the eight strokes
// of l/4 that replace it, joined by dotted guides at the quarter points.
void dpm(Surface& caja);

// The dragon curve: C1, a right angle closed by a dotted chord, and below it C2
// drawn over a dotted copy of C1.
void dpdra(Surface& caja);

}  // namespace trevanos
