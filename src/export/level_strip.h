#pragma once

#include <QImage>
#include <vector>

#include "fractal/fractal.h"

namespace trevanos {

// The level with each copy of the level before in a colour of its own, as
// the canvas shows it with "Colorear las copias".
QImage copiesImage(const Fractal& fractal, int nivel, double scale = 1.0);

// The levels side by side, left to right in the order given, each a whole
// canvas as fractalImage draws it (its copies coloured where asked), with a
// white gap between them.
QImage levelStripImage(const Fractal& fractal, const std::vector<int>& levels, double scale = 1.0,
                       bool copies = false);

// The gap between two levels of a strip, in pixels.
int stripGap(double scale);

}  // namespace trevanos
