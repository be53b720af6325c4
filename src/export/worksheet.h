#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

#include "figures/figure_table.h"
#include "fractal/figure_fractal.h"
#include "fractal/fractal.h"

namespace trevanos {

// "cuadricula", "puntos", "isometrica" or "ninguna".
std::optional<WorksheetGrid> worksheetGrid(const QString& name);

struct WorksheetRequest {
    // A built-in figure, a pupil's generator, any fractal: its levels, piece,
    // paper, words and numbers make the sheet.
    std::shared_ptr<const Fractal> fractal = std::make_shared<const FigureFractal>(figureOf(FigureId::Copo));
    int from = 1;  // the levels shown side by side, at most four
    int to = 3;
    WorksheetGrid grid = WorksheetGrid::Squares;
    bool solutions = false;
};

// An A4 PDF: the fractal's title and explanation, its levels from..to at one
// scale (a pupil's generator before them), a sheet to draw the next level on
// (or, where it has more than 64 strokes or squares, one marked piece of it),
// and a table to fill with its first row given; with solutions a second page
// with the table filled in and the dimension worked out. Empty when the PDF
// cannot be started.
QByteArray worksheetPdf(const WorksheetRequest& request);

// Writes worksheetPdf to the file. Returns nothing, or one Spanish line naming
// the path and what failed; a failed worksheet leaves no file.
QString writeWorksheet(const WorksheetRequest& request, const QString& path);

}  // namespace trevanos
