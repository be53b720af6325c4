#include <cstdio>

#include "canvas/trace_surface.h"
#include "explain/texto.h"
#include "explain/trace_title.h"
#include "render_modes.h"
#include "window/window_logic.h"

namespace trevanos {

// What the window's redraw issues on the figure canvas, starting with its clear.
int traceFigure(const RenderRequest& r)
{
    TraceWriter out(stdout);
    TraceSurface picture1(out, kRojo);
    drawFigureAsShown(picture1, r.figure, r.level, r.previous);
    return 0;
}

// The box as the first explanation after start-up leaves it: default pen colour.
int traceExplanation(const RenderRequest& r)
{
    TraceWriter out(stdout);
    TraceSurface caja(out, kNegro);
    TraceTitle label1(out);
    texto(caja, label1, r.figure);
    return 0;
}

}  // namespace trevanos
