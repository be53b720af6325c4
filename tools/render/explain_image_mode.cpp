#include "picture/fonts.h"
#include "picture/painter_surface.h"
#include "picture/picture_file.h"
#include "raster/raster_image.h"
#include "raster/qt_text.h"
#include "export/explanation_box.h"
#include "explain/title_label.h"
#include "output_file.h"
#include "render_language.h"
#include "render_modes.h"

namespace trevanos {

namespace {

// The explanation box of the window, in twips.
constexpr int kCajaWidth = 11400;
constexpr int kCajaHeight = 2020;

// The box as the first explanation after start-up leaves it: white, in Arial
// 9 pt, with the platform's default text colour (black) on the pen.
void explainInto(Surface& caja, const Figure& figure)
{
    UnshownTitle label1;
    explainFigure(caja, label1, figure);
}

QImage boxImage(const Figure& figure, double scale)
{
    RasterSurface caja(kCajaWidth, kCajaHeight, scale, kWhite, kBlack);
    setFont(caja, boxFont());
    explainInto(caja, figure);
    return rasterImage(caja).copy();
}

QByteArray boxSvg(const Figure& figure)
{
    return svgInTwips(QSize(kCajaWidth, kCajaHeight), explanationTitle(figure), kWhite, kBlack,
                      [&](PainterSurface& caja) {
                          caja.setFont(boxFont());
                          explainInto(caja, figure);
                      });
}

}  // namespace

int renderExplanationImage(const RenderRequest& r)
{
    return writePicture(
        r.output,
        [&] {
            const SpeakingFor language(r.language);
            return boxImage(*r.figure, r.scale);
        },
        [&] {
            const SpeakingFor language(r.language);
            return boxSvg(*r.figure);
        });
}

}  // namespace trevanos
