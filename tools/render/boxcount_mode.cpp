#include <QByteArray>
#include <string>

#include "console.h"
#include "export/spoken_text.h"
#include "fractal/count_notes.h"
#include "fractal/figure_fractal.h"
#include "measure/number_text.h"
#include "render_language.h"
#include "render_modes.h"

namespace trevanos {

int printBoxCount(const RenderRequest& r) { return printBoxCount(FigureFractal(*r.figure), r); }

// One box size and its count a line, the range fitted, the line the lab
// writes under its chart in the language of --lang, and the slope last.
int printBoxCount(const Fractal& fractal, const RenderRequest& r)
{
    const int nivel = fractal.countableLevel(r.level, r.size);
    if (nivel < r.level)
        printError(Render::tr("el nivel %1 tiene demasiados trazos largos para contar sus cajas en poco tiempo; se "
                              "cuentan las del nivel %2")
                       .arg(QString::number(r.level), QString::number(nivel)));
    const BoxCountResult b = fractal.boxCount(nivel, r.size).result;
    std::string out = "size boxes\n";
    for (const BoxCount& c : b.counts)
        out += std::to_string(c.size) + ' ' + std::to_string(static_cast<long long>(c.boxes)) + '\n';
    out += "fit " + std::to_string(b.fit.smallest) + ' ' + std::to_string(b.fit.largest) + '\n';
    {
        const SpeakingFor language(r.language);
        out += spokenText(countSlopeText(b, fractal.dimension())).toStdString() + '\n';
    }
    out += "dimension " + decimalPoint(b.fit.slope, 3) + '\n';
    return printOut(QByteArray::fromStdString(out));
}

}  // namespace trevanos
