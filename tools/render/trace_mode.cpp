#include <cstdio>

#include "canvas/trace_surface.h"
#include "console.h"
#include "explain/texto.h"
#include "explain/trace_title.h"
#include "render_modes.h"
#include "animation/figure_as_shown.h"

namespace trevanos {

namespace {

// A trace cut short (a full disk, a closed or unwritable stdout) is reported,
// so that no one reads part of one as the whole.
int finished(TraceWriter& out)
{
    if (out.finish())
        return 0;
    printError(QStringLiteral("cannot write the trace on standard output: %1")
                   .arg(QString::fromStdString(out.failure())));
    return 2;
}

}  // namespace

// What the window's redraw issues on the figure canvas, starting with its clear.
int traceFigure(const RenderRequest& r)
{
    TraceWriter out(stdout);
    TraceSurface picture1(out, kRojo);
    drawFigureAsShown(picture1, *r.figure, r.level, r.previous);
    return finished(out);
}

// The box as the first explanation after start-up leaves it: default pen colour.
int traceExplanation(const RenderRequest& r)
{
    TraceWriter out(stdout);
    TraceSurface caja(out, kNegro);
    TraceTitle label1(out);
    texto(caja, label1, r.figure->explanation);
    return finished(out);
}

}  // namespace trevanos
