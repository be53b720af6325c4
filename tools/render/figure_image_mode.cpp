#include "output_file.h"
#include "render_modes.h"
#include "window/figure_export.h"

namespace trevanos {

// The same pictures the window's "Guardar imagen…" writes: what the redraw puts
// on the figure canvas, as a PNG at the scale asked for, or as an SVG in twips.
int renderFigureImage(const RenderRequest& r)
{
    return writePicture(
        r.output, [&] { return figureImage(r.figure, r.level, r.scale, r.previous); },
        [&] { return figureSvg(r.figure, r.level, r.previous); });
}

}  // namespace trevanos
