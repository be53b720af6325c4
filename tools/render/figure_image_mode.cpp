#include "output_file.h"
#include "render_language.h"
#include "render_modes.h"
#include "console.h"
#include "export/figure_export.h"
#include "export/level_strip.h"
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
    if (!r.strip.empty() || r.copies) {
        for (const int level : r.strip)
            if (level > fractal.highest()) {
                printError(Render::tr("nivel %1 de --strip no admitido; se admite: 1..%2")
                               .arg(level)
                               .arg(fractal.highest()));
                return 2;
            }
        return writePicture(r.output, [&] {
            return speaking([&] {
                return r.strip.empty() ? copiesImage(fractal, r.level, r.scale)
                                       : levelStripImage(fractal, r.strip, r.scale, r.copies);
            });
        }, {});
    }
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
