#include <cstdio>

#include "canvas/trace_surface.h"
#include "console.h"
#include "explain/paragraph.h"
#include "export/explanation_box.h"
#include "explain/trace_title.h"
#include "picture/fonts.h"
#include "raster/qt_text.h"
#include "render_language.h"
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
    printError(Render::tr("no se puede escribir la traza en la salida estándar: %1")
                   .arg(QString::fromStdString(out.failure())));
    return 2;
}

// A trace that measures its text as the box's PNG does, in the box's font, so
// that a translated explanation breaks into the lines the picture shows. The
// Spanish box carries its own breaks and measures nothing.
class MeasuredTraceSurface : public TraceSurface {
public:
    MeasuredTraceSurface(TraceWriter& out, Rgb foreColor)
        : TraceSurface(out, foreColor), ruler_(int(kBoxWidth), int(kBoxHeight), 1.0, kWhite, kBlack)
    {
        setFont(ruler_, boxFont());
    }

protected:
    float textWidth(std::string_view text) const override { return ruler_.printedWidth(text); }
    float lineHeight() const override { return ruler_.printedLineHeight(); }

private:
    RasterSurface ruler_;
};

}  // namespace

// What the window's redraw issues on the figure canvas, starting with its clear.
int traceFigure(const RenderRequest& r)
{
    TraceWriter out(stdout);
    TraceSurface picture1(out, kRed);
    drawFigureAsShown(picture1, *r.figure, r.level, r.previous);
    return finished(out);
}

// The box as the first explanation after start-up leaves it: default pen colour.
int traceExplanation(const RenderRequest& r)
{
    TraceWriter out(stdout);
    {
        const SpeakingFor language(r.language);
        TraceTitle label1(out);
        if (r.language == QLatin1String("es")) {
            TraceSurface caja(out, kBlack);
            explainFigure(caja, label1, *r.figure);
        } else {
            MeasuredTraceSurface caja(out, kBlack);
            explainFigure(caja, label1, *r.figure);
        }
    }
    return finished(out);
}

}  // namespace trevanos
