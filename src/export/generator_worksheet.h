#pragma once

#include <QLineF>
#include <vector>

#include "export/worksheet.h"
#include "generator/generator.h"

class QPagedPaintDevice;
class QPainter;

namespace trevanos {

// The paper that fits a pupil's generator: squared for a square lattice,
// isometric for a triangular one, whose points fall on it; squared for a free
// one, whose ends at least fall on it.
WorksheetGrid generatorGrid(const Generator& g);

// The piece of a level a pupil continues when the next level is too big to
// draw whole: a replaced segment, along a line of the paper where one is, and
// its mark, which says how the next level replaces it.
struct GeneratorPiece {
    QLineF segment;  // in the initiator's coordinates, y up
    Mark mark = Mark::Replace;
    bool turned = false;  // none lay along the paper's lines: it is shown turned
};
GeneratorPiece generatorPiece(const Generator& g, int nivel, WorksheetGrid grid);

// What the piece becomes at the next level: the generator laid on it.
std::vector<QLineF> pieceReplaced(const Generator& g, const GeneratorPiece& piece);

// The highest level a generator's sheet shows: one of at most 50,000
// strokes. The levels beyond are finer than the pen on paper, and took
// minutes to draw into a PDF of hundreds of megabytes.
int highestSheetLevel(const Generator& g);

// The worksheet's pages for request.generator, as the built-in figures' sheet
// has them: the generator and its levels, the next level (or one piece of it)
// to draw on the paper, the table and the dimension to work out, and with
// solutions a page with all of it done.
void drawGeneratorSheet(QPainter& painter, QPagedPaintDevice& pdf, const WorksheetRequest& request);

}  // namespace trevanos
