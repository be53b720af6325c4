#include "animate_options.h"

#include <QCommandLineParser>

#include "render_request.h"

namespace trevanos {

namespace {

// A GIF counts time in hundredths of a second, and browsers show faster frames slower.
constexpr int kMaxFps = 50;
constexpr double kMaxSeconds = 120.0;

}  // namespace

QList<QCommandLineOption> animationOptions()
{
    return {
        {QStringLiteral("animate"),
         QStringLiteral("Write the figure's construction, stroke by stroke, as a looping GIF (-o FILE.gif) "
                        "or as numbered PNG frames (--frames DIR).")},
        {QStringLiteral("seconds"),
         QStringLiteral("How long the construction lasts, 0.1..%1 (default 5); the finished figure is then "
                        "held 2 s more.").arg(kMaxSeconds),
         QStringLiteral("S")},
        {QStringLiteral("fps"), QStringLiteral("Frames a second, 1..%1 (default 25).").arg(kMaxFps), QStringLiteral("N")},
        {QStringLiteral("frames"),
         QStringLiteral("With --animate: write frame-0001.png, frame-0002.png, ... into DIR, made if missing, as one set that replaces the frames there before."),
         QStringLiteral("DIR")},
        {QStringLiteral("from-level"),
         QStringLiteral("With --animate: the growth from level N up to --level, each level over the "
                        "faint level before it."),
         QStringLiteral("N")},
        {QStringLiteral("previous"), QStringLiteral("Draw the level before faint under the figure.")},
    };
}

QString readAnimationOptions(const QCommandLineParser& parser, RenderRequest& r)
{
    r.animate = true;
    if (parser.isSet(QStringLiteral("seconds"))) {
        const QString text = parser.value(QStringLiteral("seconds"));
        bool isNumber = false;
        r.seconds = text.toDouble(&isNumber);
        if (!isNumber || !(r.seconds >= 0.1 && r.seconds <= kMaxSeconds))
            return QStringLiteral("seconds '%1' is not allowed; allowed: a number 0.1..%2").arg(text).arg(kMaxSeconds);
    }
    if (parser.isSet(QStringLiteral("fps"))) {
        const QString text = parser.value(QStringLiteral("fps"));
        bool isNumber = false;
        r.fps = text.toInt(&isNumber);
        if (!isNumber || r.fps < 1 || r.fps > kMaxFps)
            return QStringLiteral("fps '%1' is not allowed; allowed: a whole number 1..%2").arg(text).arg(kMaxFps);
    }
    if (parser.isSet(QStringLiteral("from-level"))) {
        const QString text = parser.value(QStringLiteral("from-level"));
        bool isNumber = false;
        r.fromLevel = text.toInt(&isNumber);
        if (!isNumber || r.fromLevel < 1 || r.fromLevel > r.level)
            return QStringLiteral("from-level '%1' is not allowed; allowed: a whole number 1..%2 (the --level)")
                .arg(text)
                .arg(r.level);
    }
    r.framesDir = parser.value(QStringLiteral("frames"));
    const QString output = parser.value(QStringLiteral("output"));
    if (r.framesDir.isEmpty() && output.isEmpty())
        return QStringLiteral("no output chosen; use -o FILE.gif or --frames DIR");
    if (!output.isEmpty() && !output.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive))
        return QStringLiteral("cannot write an animation to '%1'; allowed: a file name ending in .gif").arg(output);
    return {};
}

}  // namespace trevanos
