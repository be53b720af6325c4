#pragma once

#include "canvas/surface.h"
#include "common/int16.h"
#include "figures/figure_table.h"

namespace trevanos {

// Draws level nivel - 1 of the figure faint (FaintSurface) on a canvas just
// cleared, for level nivel to be drawn over it: where they meet, level nivel
// covers it. Level 1 has no level before it and draws nothing.
void drawPreviousLevel(const Figure& figure, Surface& canvas, Int16& rumbo, Int16 nivel);

}  // namespace trevanos
