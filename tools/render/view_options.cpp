#include "view_options.h"

#include "export/figure_export.h"
#include "canvas/twips.h"
#include "output_file.h"

namespace trevanos {

namespace {

constexpr double kMaxZoom = 64.0;

}  // namespace

void addViewOptions(QCommandLineParser& parser)
{
    parser.addOption({QStringLiteral("zoom"),
                      QStringLiteral("Show the figure Z times larger, 1..64 (default 1), in a PNG of the same size."),
                      QStringLiteral("Z")});
    parser.addOption({QStringLiteral("center"),
                      QStringLiteral("The canvas point at the middle of a zoomed PNG, in twips: 0..%1,0..%2 "
                                     "(default the canvas's middle).")
                          .arg(kFigureCanvasWidth)
                          .arg(kFigureCanvasHeight),
                      QStringLiteral("X,Y")});
}

QString readViewOptions(const QCommandLineParser& parser, RenderRequest& r)
{
    const bool zoom = parser.isSet(QStringLiteral("zoom"));
    const bool center = parser.isSet(QStringLiteral("center"));
    if (!zoom && !center)
        return {};
    const QString which = zoom ? QStringLiteral("--zoom") : QStringLiteral("--center");
    if (pictureFormatOf(r.output) != PictureFormat::Png)
        return QStringLiteral("%1 makes a PNG of a figure only; use --figure F -o FILE.png").arg(which);

    if (zoom) {
        const QString text = parser.value(QStringLiteral("zoom"));
        bool isNumber = false;
        r.zoom = text.toDouble(&isNumber);
        if (!isNumber || !(r.zoom >= 1.0 && r.zoom <= kMaxZoom))
            return QStringLiteral("zoom '%1' is not allowed; allowed: a number 1..64").arg(text);
    }
    if (center) {
        const QString text = parser.value(QStringLiteral("center"));
        const QStringList xy = text.split(QLatin1Char(','));
        bool xOk = false;
        bool yOk = false;
        const double x = xy.size() == 2 ? xy[0].toDouble(&xOk) : 0.0;
        const double y = xy.size() == 2 ? xy[1].toDouble(&yOk) : 0.0;
        if (!xOk || !yOk || !(x >= 0 && x <= kFigureCanvasWidth) || !(y >= 0 && y <= kFigureCanvasHeight))
            return QStringLiteral("center '%1' is not allowed; allowed: X,Y in twips, X 0..%2 and Y 0..%3")
                .arg(text)
                .arg(kFigureCanvasWidth)
                .arg(kFigureCanvasHeight);
        r.center = QPointF(x, y);
    }
    return {};
}

}  // namespace trevanos
