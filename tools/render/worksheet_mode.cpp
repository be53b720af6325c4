#include "console.h"
#include "render_language.h"
#include "render_modes.h"
#include "export/worksheet.h"

namespace trevanos {

int writeWorksheet(const RenderRequest& r)
{
    WorksheetRequest w;
    w.figura = r.figure->id;
    w.from = r.level;
    w.to = r.levelTo;
    w.grid = worksheetGrid(r.grid).value_or(figureGrid(w.figura));
    w.solutions = r.solutions;
    // The worksheet's own words about a failed save come in its language too.
    const SpeakingFor language(r.language);
    const QString error = trevanos::writeWorksheet(w, r.output);
    if (error.isEmpty())
        return 0;
    printError(error);
    return 2;
}

}  // namespace trevanos
