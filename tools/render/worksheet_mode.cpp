#include <memory>
#include <utility>

#include "console.h"
#include "render_language.h"
#include "render_modes.h"
#include "export/save_file.h"
#include "export/worksheet.h"
#include "fractal/figure_fractal.h"

namespace trevanos {

int writeWorksheet(const RenderRequest& r)
{
    return writeWorksheet(std::make_shared<const FigureFractal>(*r.figure), r);
}

int writeWorksheet(std::shared_ptr<const Fractal> fractal, const RenderRequest& r)
{
    WorksheetRequest w;
    w.fractal = std::move(fractal);
    w.from = r.level;
    w.to = r.levelTo;
    w.grid = worksheetGrid(r.grid).value_or(w.fractal->sheetGrid());
    w.solutions = r.solutions;
    // The sheet in the language asked for; why it could not be saved, as
    // every message, in the messages' language.
    QByteArray pdf;
    {
        const SpeakingFor language(r.language);
        pdf = worksheetPdf(w);
    }
    const QString error = saveFile(pdf, r.output, SavedFile::Worksheet);
    if (error.isEmpty())
        return 0;
    printError(error);
    return 2;
}

}  // namespace trevanos
