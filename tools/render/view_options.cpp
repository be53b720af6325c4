/*
 * Registers the --zoom, --center, --copies and --strip options on a command-line parser and later
 * reads them into a RenderRequest, checking each against the output file's format and the other
 * options. Each reader stops at the first problem and returns one translated line naming it and
 * what is allowed, or an empty string when all is well. readShowOptions checks r.output and
 * r.previous, so those must already be in r when it runs.
 */
#include "view_options.h"

#include "export/figure_export.h"
#include "console.h"
#include "canvas/twips.h"
#include "logic/view_steps.h"
#include "output_file.h"

namespace trevanos {

void addViewOptions(QCommandLineParser& parser)
{
    parser.addOption({QStringLiteral("zoom"),
                      Render::tr("Muestra la figura Z veces mayor, 1..64 (por omisión 1), en un PNG del mismo tamaño."),
                      QStringLiteral("Z")});
    parser.addOption({QStringLiteral("center"),
                      Render::tr("El punto del lienzo en el centro de un PNG ampliado, en twips: 0..%1,0..%2 (por omisión el centro del lienzo).")
                          .arg(kFigureCanvasWidth)
                          .arg(kFigureCanvasHeight),
                      QStringLiteral("X,Y")});
    parser.addOption({QStringLiteral("copies"),
                      Render::tr("Colorea cada copia del nivel anterior que forma el nivel, en un PNG.")});
    parser.addOption({QStringLiteral("strip"),
                      Render::tr("Dibuja esos niveles uno al lado del otro en un PNG, en ese orden: «1,2,3,4» o «1-4»."),
                      Render::tr("NIVELES")});
}

QString readShowOptions(const QCommandLineParser& parser, RenderRequest& r)
{
    // r.copies is recorded before any check, so it stays set even when a refusal follows.
    r.copies = parser.isSet(QStringLiteral("copies"));
    const bool strip = parser.isSet(QStringLiteral("strip"));
    if (!r.copies && !strip)
        return {};
    // With both --copies and --strip given, the message names --strip.
    const QString which = strip ? QStringLiteral("--strip") : QStringLiteral("--copies");
    // One rule covers both options: the picture must be a whole PNG, so --previous, --zoom or
    // --center alongside either one is refused.
    if (pictureFormatOf(r.output) != PictureFormat::Png || r.previous || parser.isSet(QStringLiteral("zoom")) ||
        parser.isSet(QStringLiteral("center")))
        return Render::tr("%1 solo hace un PNG entero, sin --previous, --zoom ni --center; usa -o ARCHIVO.png")
            .arg(which);
    if (!strip)
        return {};
    const QString text = parser.value(QStringLiteral("strip"));
    QString refused = Render::tr("niveles «%1» no admitidos; se admiten de 1 a 8 niveles de 1 a 99 separados "
                                       "por comas, o dos unidos por un guion («1-4»)")
                                .arg(text);
    QStringList parts = text.split(QLatin1Char(','));
    // The range form is taken only when there is no comma and exactly one hyphen: "3-6" becomes
    // 3,4,5,6; "1-8" gives eight levels, while "1-9" (to - from = 8) is refused.
    if (parts.size() == 1 && text.count(QLatin1Char('-')) == 1) {
        const QStringList ends = text.split(QLatin1Char('-'));
        bool fromOk = false;
        bool toOk = false;
        const int from = ends[0].toInt(&fromOk);
        const int to = ends[1].toInt(&toOk);
        if (!fromOk || !toOk || from > to || to - from >= 8)
            return refused;
        parts.clear();
        for (int n = from; n <= to; ++n)
            parts << QString::number(n);
    }
    // A list with more than eight entries is refused here, as a range already is above.
    if (parts.size() > 8)
        return refused;
    for (const QString& part : parts) {
        bool ok = false;
        const int level = part.toInt(&ok);
        // Each level, including those a range expanded into, must be 1..99, so "0-3" is refused at
        // its first entry. Repeated levels such as "2,2" pass.
        if (!ok || level < 1 || level > 99)
            return refused;
        r.strip.push_back(level);
    }
    return {};
}

QString readViewOptions(const QCommandLineParser& parser, RenderRequest& r)
{
    const bool zoom = parser.isSet(QStringLiteral("zoom"));
    const bool center = parser.isSet(QStringLiteral("center"));
    if (!zoom && !center)
        return {};
    const QString which = zoom ? QStringLiteral("--zoom") : QStringLiteral("--center");
    // Neither view option makes anything but a PNG, whatever else is asked.
    if (pictureFormatOf(r.output) != PictureFormat::Png)
        return Render::tr("%1 solo hace un PNG de una figura; usa --figure F -o ARCHIVO.png").arg(which);

    if (zoom) {
        const QString text = parser.value(QStringLiteral("zoom"));
        bool isNumber = false;
        r.zoom = text.toDouble(&isNumber);
        // The range test is negated so that a NaN result fails it as well.
        if (!isNumber || !(r.zoom >= 1.0 && r.zoom <= kMaxZoom))
            return Render::tr("ampliación «%1» no admitida; se admite un número 1..64").arg(text);
    }
    if (center) {
        const QString text = parser.value(QStringLiteral("center"));
        const QStringList xy = text.split(QLatin1Char(','));
        bool xOk = false;
        bool yOk = false;
        // Any value without exactly one comma leaves both flags false and is refused; "5000,3000"
        // places the PNG's centre at twip (5000, 3000).
        const double x = xy.size() == 2 ? xy[0].toDouble(&xOk) : 0.0;
        const double y = xy.size() == 2 ? xy[1].toDouble(&yOk) : 0.0;
        if (!xOk || !yOk || !(x >= 0 && x <= kFigureCanvasWidth) || !(y >= 0 && y <= kFigureCanvasHeight))
            return Render::tr("centro «%1» no admitido; se admite X,Y en twips, X 0..%2 e Y 0..%3")
                .arg(text)
                .arg(kFigureCanvasWidth)
                .arg(kFigureCanvasHeight);
        // Without --center, r.center keeps whatever value r already held.
        r.center = QPointF(x, y);
    }
    return {};
}

}  // namespace trevanos
