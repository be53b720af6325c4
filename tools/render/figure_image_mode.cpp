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
    return writePicture(
        r.output,
        [&] {
            const SpeakingFor language(r.language);
            if (r.allFigures)
                return figuresImage(r.level, r.scale, r.previous);
            return r.zoom == 1.0 && r.center == RenderRequest().center
                       ? figureImage(*r.figure, r.level, r.scale, r.previous)
                       : fractalViewImage(FigureFractal(*r.figure), r.level, r.scale, r.zoom, r.center,
                                          r.previous);
        },
        [&] {
            const SpeakingFor language(r.language);
            return figureSvg(*r.figure, r.level, r.previous);
        },
        [&] {
            const SpeakingFor language(r.language);
            return figurePdf(*r.figure, r.level, r.previous);
        });
}

}  // namespace trevanos
