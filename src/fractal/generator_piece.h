#pragma once

#include <vector>

#include "fractal/sheet_page.h"
#include "generator/generator.h"

namespace trevanos {

// The piece of a level a pupil continues when the next level is too big to
// draw whole: a replaced segment, along a line of the paper where one is, and
// its mark, which says how the next level replaces it.
struct GeneratorPiece {
    PageLine segment;  // in the initiator's coordinates, y up
    Mark mark = Mark::Replace;
    bool turned = false;  // none lay along the paper's lines: it is shown turned
};
GeneratorPiece generatorPiece(const Generator& g, int nivel, WorksheetGrid grid);

// What the piece becomes at the next level: the generator laid on it.
std::vector<PageLine> pieceReplaced(const Generator& g, const GeneratorPiece& piece);

}  // namespace trevanos
