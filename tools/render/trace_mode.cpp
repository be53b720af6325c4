#include <cstdio>

#include "canvas/null_surface.h"
#include "canvas/trace_surface.h"
#include "explain/texto.h"
#include "explain/trace_title.h"
#include "render_modes.h"
#include "window/window_logic.h"

namespace trevanos {

namespace {

class SilentTitle : public TitleLabel {
public:
    void setCaption(std::string_view) override {}
};

}  // namespace

int traceFigure(const RenderRequest& r)
{
    TraceWriter out(stdout);
    TraceSurface picture1(out, kRojo);
    NullSurface caja;
    SilentTitle label1;
    WindowLogic window(picture1, caja, label1);
    window.redrawAt(r.figure, r.level);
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
