#pragma once

#include <QString>

namespace trevanos {

class WindowLogic;

// The projector's line of numbers for the window's figure: its pieces, the
// length of one and of all as multiples of level 1's, and the dimension;
// empty before a figure is drawn.
QString figureNumbersLine(const WindowLogic& logic);

}  // namespace trevanos
