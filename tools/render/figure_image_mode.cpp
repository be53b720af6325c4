#include <QBuffer>
#include <QByteArray>
#include <QSvgGenerator>
#include <cstdio>

#include "canvas/null_surface.h"
#include "canvas/painter_surface.h"
#include "canvas/raster_surface.h"
#include "figures/figure_table.h"
#include "picture_file.h"
#include "render_modes.h"
#include "window/window_logic.h"

namespace trevanos {

namespace {

// The figure canvas of the window, in twips.
constexpr int kCanvasWidth = 8535;
constexpr int kCanvasHeight = 6100;

class NoTitle : public TitleLabel {
public:
    void setCaption(std::string_view) override {}
};

// What the window's redraw puts on its canvas; the box and the title are not drawn.
void drawAsWindow(Surface& picture1, const RenderRequest& r)
{
    NullSurface caja;
    NoTitle label1;
    WindowLogic window(picture1, caja, label1);
    window.redrawAt(r.figure, r.level);
}

bool writePng(const RenderRequest& r, QString& error)
{
    RasterSurface picture1(kCanvasWidth, kCanvasHeight, r.scale, kGrisLienzo, kRojo);
    drawAsWindow(picture1, r);
    return savePng(picture1.image(), r.output, error);
}

// A vector picture in twips, 1440 to the inch, so that it has the canvas's size
// on paper and a pixel is 15 units.
bool writeSvg(const RenderRequest& r, QString& error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(kCanvasWidth, kCanvasHeight));
    svg.setViewBox(QRect(0, 0, kCanvasWidth, kCanvasHeight));
    svg.setResolution(1440);
    const Figure* figure = figureByCode(r.figure);
    svg.setTitle(QStringLiteral("%1, nivel %2")
                     .arg(QString::fromUtf8(figure->name.data(), static_cast<qsizetype>(figure->name.size())))
                     .arg(r.level));
    {
        PainterSurface picture1(svg, QSizeF(kCanvasWidth, kCanvasHeight), 1.0, kGrisLienzo, kRojo);
        drawAsWindow(picture1, r);
    }
    return saveBytes(bytes, r.output, error);
}

}  // namespace

int renderFigureImage(const RenderRequest& r)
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
