#include <QBuffer>
#include <QByteArray>
#include <QSvgGenerator>
#include <cstdio>

#include "canvas/fonts.h"
#include "canvas/painter_surface.h"
#include "canvas/raster_surface.h"
#include "explain/explanation_table.h"
#include "explain/texto.h"
#include "picture_file.h"
#include "render_modes.h"

namespace trevanos {

namespace {

// The explanation box of the window, in twips.
constexpr int kCajaWidth = 11400;
constexpr int kCajaHeight = 2020;

// A picture of the box alone has no title label to show the caption in.
class UnshownTitle : public TitleLabel {
public:
    void setCaption(std::string_view) override {}
};

// The box as the first explanation after start-up leaves it: white, in Arial
// 9 pt, with the platform's default text colour (black) on the pen.
void explainInto(Surface& caja, const RenderRequest& r)
{
    UnshownTitle label1;
    texto(caja, label1, r.figure);
}

bool writePng(const RenderRequest& r, QString& error)
{
    RasterSurface caja(kCajaWidth, kCajaHeight, r.scale, kBlanco, kNegro);
    caja.setFont(boxFont());
    explainInto(caja, r);
    return savePng(caja.image(), r.output, error);
}

// A vector picture in twips, 1440 to the inch, titled with the figure's title.
bool writeSvg(const RenderRequest& r, QString& error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(kCajaWidth, kCajaHeight));
    svg.setViewBox(QRect(0, 0, kCajaWidth, kCajaHeight));
    svg.setResolution(1440);
    if (const Explanation* e = explanationFor(r.figure))
        svg.setTitle(QString::fromUtf8(e->title.data(), static_cast<qsizetype>(e->title.size())));
    {
        PainterSurface caja(svg, QSizeF(kCajaWidth, kCajaHeight), 1.0, kBlanco, kNegro);
        caja.setFont(boxFont());
        explainInto(caja, r);
    }
    return saveBytes(bytes, r.output, error);
}

}  // namespace

int renderExplanationImage(const RenderRequest& r)
{
    QString error;
    bool written = false;
    switch (pictureKind(r.output)) {
    case PictureKind::Png:
        written = writePng(r, error);
        break;
    case PictureKind::Svg:
        written = writeSvg(r, error);
        break;
    case PictureKind::Unknown:
        error = QStringLiteral("cannot tell the kind of picture '%1'; allowed: a file name ending in .png or .svg")
                    .arg(r.output);
        break;
    }
    if (!written) {
        std::fprintf(stderr, "trevanos-render: %s\n", error.toLocal8Bit().constData());
        return 2;
    }
    return 0;
}

}  // namespace trevanos
