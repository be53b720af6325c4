#pragma once

#include <vector>

#include "figures/figure_table.h"
#include "fractal/sheet_page.h"

namespace trevanos {

// The strokes a figure draws in the pen's colour at a level, in twips, in the
// order drawn.
std::vector<PageLine> penStrokes(const Figure& figure, int nivel);


// What a pupil continues when the next level is too big to draw whole: one
// piece of a level, and the square around it where the next level puts what
// replaces it. A segment of the snowflakes, the island and the dragon; the
// U of a Hilbert or Sierpinski curve (three strokes, a copy of level 1); a
// branch at the tree's tip; a square of the carpet.
struct WorksheetPiece {
    std::vector<PageLine> strokes;  // the piece's strokes (none for the carpet)
    PageRect square;                // the carpet's square (empty for the others)
    PageRect window;                // a square around the piece, in twips
    PagePoint anchor;               // a corner of the piece, put on a grid point
    double unit = 1;              // a length of the piece in twips …
    int cells = 1;                // … that is this many cells of the paper
};
WorksheetPiece worksheetPiece(const Figure& figure, int nivel);

}  // namespace trevanos
