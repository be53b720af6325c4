#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

#include "figures/figure_table.h"
#include "generator/generator.h"

namespace trevanos {

// The paper behind the plain ruled sheet a pupil draws the next level on.
enum class WorksheetGrid { Squares, Dots, Isometric, None };

// "cuadricula", "puntos", "isometrica" or "ninguna".
std::optional<WorksheetGrid> worksheetGrid(const QString& name);

// The paper that fits the figure: isometric for the snowflakes, whose
// triangles fall on its points, squared for the others.
WorksheetGrid figureGrid(FigureId figura);

struct WorksheetRequest {
    FigureId figura = FigureId::Copo;
    int from = 1;  // the levels shown side by side, at most four
    int to = 3;
    WorksheetGrid grid = WorksheetGrid::Squares;
    bool solutions = false;
    // A pupil's generator in place of the figure, where there is one.
    std::shared_ptr<const Generator> generator;
};

// An A4 PDF: the figure's title and explanation, its levels from..to at one
// scale, a sheet to draw the next level on (or, where it has more than 64
// strokes or squares, one marked piece of it), and a table to fill with its
// first row given; with solutions a second page with the table filled in and the
// dimension worked out. A pupil's generator gets the same sheet with its own
// drawing, numbers and dimension (generator_worksheet.h). Empty when the PDF
// cannot be started.
QByteArray worksheetPdf(const WorksheetRequest& request);

// Writes worksheetPdf to the file. Returns nothing, or one Spanish line naming
// the path and what failed; a failed worksheet leaves no file.
QString writeWorksheet(const WorksheetRequest& request, const QString& path);

}  // namespace trevanos
