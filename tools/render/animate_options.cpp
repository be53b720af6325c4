/*
 * Declares the animation options for the command line and reads them into a RenderRequest, turning
 * a bad value into a one-line message. animationOptions only lists names, help texts and value
 * names. readAnimationOptions must run after r.level is set, because --from-level is checked
 * against it. It checks --seconds, --fps, --from-level and then the output, and returns the first
 * problem it finds, or an empty string when every option is accepted.
 */
#include "animate_options.h"

#include <QCommandLineParser>

#include "render_request.h"
#include "console.h"

namespace trevanos {

namespace {

// A GIF counts time in hundredths of a second, and browsers show faster frames slower.
constexpr int kMaxFps = 50;
// Bounds --seconds both in the help text and in the check below, so the two cannot disagree.
constexpr double kMaxSeconds = 120.0;

}  // namespace

QList<QCommandLineOption> animationOptions()
{
    return {
        {QStringLiteral("animate"),
         Render::tr("Escribe la construcción de la figura, trazo a trazo, como un GIF en bucle (-o ARCHIVO.gif) o como fotogramas PNG numerados (--frames CARPETA).")},
        {QStringLiteral("seconds"),
         Render::tr("Cuánto dura la construcción, 0.1..%1 (por omisión 5); después la figura terminada se mantiene 2 s más.").arg(kMaxSeconds),
         QStringLiteral("S")},
        {QStringLiteral("fps"), Render::tr("Fotogramas por segundo, 1..%1 (por omisión 25).").arg(kMaxFps), QStringLiteral("N")},
        {QStringLiteral("frames"),
         Render::tr("Con --animate: escribe frame-0001.png, frame-0002.png, ... en CARPETA, que se crea si falta, como un solo conjunto que sustituye a los fotogramas que hubiera."),
         Render::tr("CARPETA")},
        {QStringLiteral("from-level"),
         Render::tr("Con --animate: el crecimiento desde el nivel N hasta --level, cada nivel sobre el anterior en tono suave."),
         QStringLiteral("N")},
        {QStringLiteral("previous"), Render::tr("Compara con el nivel anterior: lo dibuja en tono suave bajo la figura, o en azul lo que el nivel añade (árbol, alfombra).")},
    };
}

QString readAnimationOptions(const QCommandLineParser& parser, RenderRequest& r)
{
    // Set before any check, so the request is marked as an animation even when an error is
    // returned.
    r.animate = true;
    if (parser.isSet(QStringLiteral("seconds"))) {
        const QString text = parser.value(QStringLiteral("seconds"));
        bool isNumber = false;
        r.seconds = text.toDouble(&isNumber);
        // Written as a negated range so that a NaN, which fails both comparisons, is rejected;
        // "0.05" parses but is refused.
        if (!isNumber || !(r.seconds >= 0.1 && r.seconds <= kMaxSeconds))
            return Render::tr("segundos «%1» no admitidos; se admite un número 0.1..%2").arg(text, QString::number(kMaxSeconds));
    }
    if (parser.isSet(QStringLiteral("fps"))) {
        const QString text = parser.value(QStringLiteral("fps"));
        bool isNumber = false;
        r.fps = text.toInt(&isNumber);
        // "60" is a whole number but exceeds kMaxFps (50), so it is refused; "2.5" fails toInt.
        if (!isNumber || r.fps < 1 || r.fps > kMaxFps)
            return Render::tr("fps «%1» no admitido; se admite un número entero 1..%2").arg(text, QString::number(kMaxFps));
    }
    if (parser.isSet(QStringLiteral("from-level"))) {
        const QString text = parser.value(QStringLiteral("from-level"));
        bool isNumber = false;
        r.fromLevel = text.toInt(&isNumber);
        // Relies on r.level already being read: with --level 4, "--from-level 5" is refused and
        // "4" is allowed.
        if (!isNumber || r.fromLevel < 1 || r.fromLevel > r.level)
            return Render::tr("from-level «%1» no admitido; se admite un número entero 1..%2 (el --level)")
                .arg(text)
                .arg(r.level);
    }
    r.framesDir = parser.value(QStringLiteral("frames"));
    const QString output = parser.value(QStringLiteral("output"));
    // Both may be given; renderAnimation then writes frames and ignores -o.
    if (r.framesDir.isEmpty() && output.isEmpty())
        return Render::tr("no se ha elegido ninguna salida; usa -o ARCHIVO.gif o --frames CARPETA");
    // Only a given -o is checked; "OUT.GIF" passes because the suffix test ignores case.
    if (!output.isEmpty() && !output.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive))
        return Render::tr("no se puede escribir una animación en «%1»; se admite un nombre de archivo acabado en .gif").arg(output);
    return {};
}

}  // namespace trevanos
