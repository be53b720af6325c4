#include <cstdio>

#include "canvas/fonts.h"
#include "canvas/raster_surface.h"
#include "explain/texto.h"
#include "picture_file.h"
#include "render_modes.h"

namespace trevanos {

namespace {

// The box's size in twips and its white background.
constexpr int kCajaWidth = 11400;
constexpr int kCajaHeight = 2020;

// A picture of the box alone has no title label to show the caption in.
class UnshownTitle : public TitleLabel {
public:
    void setCaption(std::string_view) override {}
};

int fail(const QString& message)
{
    std::fprintf(stderr, "trevanos-render: %s\n", message.toLocal8Bit().constData());
    return 2;
}

}  // namespace

// The box as the first explanation after start-up leaves it: white, in Arial
// 9 pt, with the platform's default text colour (black) on the pen.
int renderExplanationImage(const RenderRequest& r)
{
    switch (pictureKind(r.output)) {
    case PictureKind::Png:
        break;
    case PictureKind::Svg:
        // FIXME: the box as SVG waits for a vector surface; only PNG is drawn.
        return fail(QStringLiteral("'%1': the explanation box is drawn as PNG only; use -o FILE.png")
                        .arg(r.output));
    case PictureKind::Unknown:
        return fail(QStringLiteral("'%1' is neither .png nor .svg; use -o FILE.png for the explanation box")
                        .arg(r.output));
    }

    RasterSurface caja(kCajaWidth, kCajaHeight, r.scale, kBlanco, kNegro);
    caja.setFont(boxFont());
    UnshownTitle label1;
    texto(caja, label1, r.figure);

    QString error;
    if (!savePng(caja.image(), r.output, error))
        return fail(error);
    return 0;
}

}  // namespace trevanos
