#include "output_file.h"
#include "render_language.h"
#include "render_modes.h"
#include "export/figure_export.h"
#include "fractal/figure_fractal.h"

namespace trevanos {

// The same pictures the window's "Guardar imagen…" writes: what the redraw puts
// on the figure canvas, as a PNG at the scale asked for, as an SVG in twips,
// or as a PDF page with the figure and its caption; or the eight in one PNG.
int renderFigureImage(const RenderRequest& r)
{
    if (r.allFigures)
        return writePicture(r.output, [&] {
            const SpeakingFor language(r.language);
            return figuresImage(r.level, r.scale, r.previous);
        }, {});
    return renderFractalImage(FigureFractal(*r.figure), r);
}

int renderFractalImage(const Fractal& fractal, const RenderRequest& r)
{
    const auto speaking = [&](auto make) {
        const SpeakingFor language(r.language);
        return make();
    };
    const bool whole = r.zoom == 1.0 && r.center == RenderRequest().center;
    return writePicture(
        r.output,
        [&] {
            return speaking([&] {
                return whole ? fractalImage(fractal, r.level, r.scale, r.previous)
                             : fractalViewImage(fractal, r.level, r.scale, r.zoom, r.center, r.previous);
            });
        },
        [&] { return speaking([&] { return fractalSvg(fractal, r.level, r.previous); }); },
        [&] { return speaking([&] { return fractalPdf(fractal, r.level, r.previous); }); });
}

}  // namespace trevanos
