#pragma once

#include <vector>

#include "measure/box_mask.h"

namespace trevanos {

// A box of the grid that starts at the mask's corner, by its column and row
// in boxes.
struct BoxCell {
    int column;
    int row;
};

// The boxes of side size pixels (a power of 2 up to the mask's side) that
// hold a set pixel: the very boxes countBoxes counts, so a picture that
// shades them shades as many as the count says.
std::vector<BoxCell> boxesWithFigure(const BoxMask& mask, int size);

// The mask seen through boxes of side size: side/size × side/size cells, a
// column after another like the mask, each set where its box holds a set
// pixel. What a picture of the figure smaller than the mask draws.
std::vector<bool> coarseMask(const BoxMask& mask, int size);

}  // namespace trevanos
