#include "picture/fonts.h"
#include "picture/painter_surface.h"
#include "picture/picture_file.h"
#include "raster/raster_surface.h"
#include "explain/explanation_table.h"
#include "explain/texto.h"
#include "output_file.h"
#include "render_modes.h"

namespace trevanos {

namespace {

// The explanation box of the window, in twips.
constexpr int kCajaWidth = 11400;
constexpr int kCajaHeight = 2020;

// The box as the first explanation after start-up leaves it: white, in Arial
// 9 pt, with the platform's default text colour (black) on the pen.
void explainInto(Surface& caja, const Explanation& explanation)
{
    UnshownTitle label1;
    texto(caja, label1, explanation);
}

QImage boxImage(const Explanation& explanation, double scale)
{
    RasterSurface caja(kCajaWidth, kCajaHeight, scale, kBlanco, kNegro);
    caja.setFont(boxFont());
    explainInto(caja, explanation);
    return caja.image().copy();
}

QByteArray boxSvg(const Explanation& explanation)
{
    const QString title = QString::fromUtf8(explanation.title.data(), static_cast<qsizetype>(explanation.title.size()));
    return svgInTwips(QSize(kCajaWidth, kCajaHeight), title, kBlanco, kNegro, [&](PainterSurface& caja) {
        caja.setFont(boxFont());
        explainInto(caja, explanation);
    });
}

}  // namespace

int renderExplanationImage(const RenderRequest& r)
{
    return writePicture(
        r.output, [&] { return boxImage(r.figure->explanation, r.scale); }, [&] { return boxSvg(r.figure->explanation); });
}

}  // namespace trevanos
