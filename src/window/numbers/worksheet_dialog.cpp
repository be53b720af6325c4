/*
 * Offers a worksheet for a built-in figure, a pupil's generator or any fractal. Each entry point
 * proposes levels 1 to at most 3, the fractal's sheet grid and solutions. askAndWrite then asks
 * the dialogs for the request, adjusts its levels with sheetLevels, asks for a PDF path offered
 * under the last level, and writes the worksheet. Cancelling either question ends it without
 * writing anything.
 */
#include "window/numbers/worksheet_dialog.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>

#include "export/worksheet.h"
#include "fractal/figure_fractal.h"
#include "fractal/generator_fractal.h"
#include "fractal/sheet_layout.h"
#include "generator/generator_curve.h"
#include "window/files/figure_dialogs.h"
#include "window/files/saving.h"

namespace trevanos {

namespace {

// The levels, paper and solutions asked for, then where to save the PDF;
// offered gives the path offered for the last level shown.
void askAndWrite(QWidget* parent, FigureDialogs& dialogs, const WorksheetRequest& proposed,
                 const std::function<QString(int to)>& offered)
{
    const std::optional<WorksheetRequest> answer = dialogs.askWorksheet(parent, proposed);
    if (!answer)
        return;
    // The answer is copied so that its levels can be replaced by those sheetLevels gives for that
    // fractal; the file name offered then uses the adjusted last level.
    WorksheetRequest r = *answer;
    const SheetLevels levels = sheetLevels(*r.fractal, answer->from, answer->to);
    r.from = levels.from;
    r.to = levels.to;

    QString path = dialogs.askFilePath(parent, QCoreApplication::translate("WorksheetDialog", "Guardar la hoja de trabajo"),
                                       offered(r.to), QCoreApplication::translate("WorksheetDialog", "Documento PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    path = withEnding(path, QStringLiteral(".pdf"));
    writeAndTell(dialogs, parent, path, QCoreApplication::translate("WorksheetDialog", "No se pudo guardar la hoja de trabajo"),
                 [&] { return writeWorksheet(r, path); });
}

}  // namespace

void askAndWriteWorksheet(QWidget* parent, FigureDialogs& dialogs, const Figure& figura, int /*nivel*/)
{
    WorksheetRequest proposed;
    proposed.fractal = std::make_shared<const FigureFractal>(figura);
    // The first levels whatever level the window shows: a pupil draws the
    // next one by hand.
    proposed.from = 1;
    // A figure whose maximum is 2 proposes levels 1 to 2, and one whose maximum is 8 proposes
    // levels 1 to 3.
    proposed.to = std::min(3, static_cast<int>(figura.maximum));
    proposed.grid = proposed.fractal->sheetGrid();
    proposed.solutions = true;
    askAndWrite(parent, dialogs, proposed, [&](int to) {
        return suggestedPath(SavedFile::Worksheet, FigureFractal(figura), to, QStringLiteral(".pdf"));
    });
}

void askAndWriteGeneratorWorksheet(QWidget* parent, FigureDialogs& dialogs, const Generator& g)
{
    WorksheetRequest proposed;
    proposed.fractal = std::make_shared<const GeneratorFractal>(g);
    proposed.from = 1;
    proposed.to = std::min(3, highestLevel(g));
    proposed.grid = proposed.fractal->sheetGrid();
    proposed.solutions = true;
    askAndWrite(parent, dialogs, proposed, [&](int to) {
        return suggestedPath(SavedFile::Worksheet, GeneratorFractal(g), to, QStringLiteral(".pdf"));
    });
}

void askAndWriteFractalWorksheet(QWidget* parent, FigureDialogs& dialogs, std::shared_ptr<const Fractal> fractal)
{
    WorksheetRequest proposed;
    proposed.from = 1;
    // sheetHighest and sheetGrid are read before fractal is moved into the request; after that, f
    // refers to the request's fractal, which the lambda uses by reference during askAndWrite.
    proposed.to = std::min(3, fractal->sheetHighest());
    proposed.grid = fractal->sheetGrid();
    proposed.solutions = true;
    proposed.fractal = std::move(fractal);
    const Fractal& f = *proposed.fractal;
    askAndWrite(parent, dialogs, proposed,
                [&](int to) { return suggestedPath(SavedFile::Worksheet, f, to, QStringLiteral(".pdf")); });
}

}  // namespace trevanos
