#include "window/numbers/worksheet_dialog.h"

#include <QCoreApplication>
#include <algorithm>

#include "export/worksheet.h"
#include "window/figure_dialogs.h"
#include "window/saving.h"

namespace trevanos {

void askAndWriteWorksheet(QWidget* parent, FigureDialogs& dialogs, const Figure& figura, int /*nivel*/)
{
    const int maximum = figura.maximum;
    WorksheetRequest proposed;
    proposed.figura = figura.id;
    // The first levels whatever level the window shows: a pupil draws the
    // next one by hand.
    proposed.from = 1;
    proposed.to = std::min(3, maximum);
    proposed.grid = figureGrid(figura.id);
    proposed.solutions = true;
    const std::optional<WorksheetRequest> answer = dialogs.askWorksheet(parent, proposed);
    if (!answer)
        return;
    WorksheetRequest r = *answer;
    r.from = std::min(answer->from, answer->to);
    r.to = std::min(std::max(answer->from, answer->to), r.from + 3);  // four fit side by side

    QString path = dialogs.askFilePath(parent, QCoreApplication::translate("WorksheetDialog", "Guardar la hoja de trabajo"),
                                       suggestedPath(SavedFile::Worksheet, figura, Int16(r.to), QStringLiteral(".pdf")),
                                       QCoreApplication::translate("WorksheetDialog", "Documento PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    path = withEnding(path, QStringLiteral(".pdf"));
    writeAndTell(dialogs, parent, path, QCoreApplication::translate("WorksheetDialog", "No se pudo guardar la hoja de trabajo"),
                 [&] { return writeWorksheet(r, path); });
}

}  // namespace trevanos
