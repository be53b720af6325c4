#pragma once

#include <QImage>
#include <vector>

#include "fractal/fractal.h"
#include "fractal/level_pictures.h"

namespace trevanos {

// The level with each copy of the level before in a colour of its own, as
// the canvas shows it with "Colorear las copias".
QImage copiesImage(const Fractal& fractal, int nivel, double scale = 1.0);

// The core's levelStrip as an image: the levels side by side, each a whole
// canvas as fractalImage draws it (its copies coloured where asked).
QImage levelStripImage(const Fractal& fractal, const std::vector<int>& levels, double scale = 1.0,
                       bool copies = false);

}  // namespace trevanos
