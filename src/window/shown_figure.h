#pragma once

#include "fractal/fractal.h"

namespace trevanos {

class WindowLogic;

// The built-in figure the program's window shows, at its level; nothing
// before one is drawn.
ShownFractal shownFigure(const WindowLogic& logic);

}  // namespace trevanos
