#pragma once

#include <vector>

#include "fractal/fractal.h"
#include "raster/pixel_buffer.h"

namespace trevanos {

// The levels a strip shows unless others are chosen: 1 to 4, or up to the
// fractal's highest where that is lower.
std::vector<int> stripLevels(const Fractal& fractal);

// The white gap between two levels of a strip, in pixels.
int stripGap(double scale);

// The levels side by side, left to right in the order given, each a whole
// figure canvas at that scale (its copies coloured where asked) with a white
// gap between them: one layout for the desktop's files and the page.
PixelBuffer levelStrip(const Fractal& fractal, const std::vector<int>& levels, double scale, bool copies);

}  // namespace trevanos
