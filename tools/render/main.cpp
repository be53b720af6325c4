#include <QApplication>
#include <QCoreApplication>
#include <memory>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "console.h"
#include "fractal/figure_fractal.h"
#include "output_file.h"
#include "picture/fonts.h"
#include "language/language.h"
#include "render_language.h"
#include "render_modes.h"
#include "render_arguments.h"

using namespace trevanos;

namespace {

// Qt's own chatter (a missing runtime directory, font cache notes) would break
// the promise of one line on stderr; only real failures get through.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        printError(message);
}

int run(const RenderRequest& r)
{
    if (!r.output.isEmpty()) {
        if (const QString problem = outputProblem(r.output); !problem.isEmpty()) {
            printError(problem);
            return 2;
        }
    }
    if (r.generator)
        return renderGenerator(r);
    if (r.maps)
        return renderMaps(r);
    if (r.chaos)
        return renderChaos(r);
    switch (r.mode) {
    case RenderRequest::Mode::Figure:
        if (r.animate)
            return renderAnimation(r);
        return r.trace ? traceFigure(r) : renderFigureImage(r);
    case RenderRequest::Mode::Explain:
        return r.trace ? traceExplanation(r) : renderExplanationImage(r);
    case RenderRequest::Mode::Window:
        return renderWindowImage(r);
    case RenderRequest::Mode::Measures:
        return printMeasures(r);
    case RenderRequest::Mode::BoxCount:
        return printBoxCount(r);
    case RenderRequest::Mode::Worksheet:
        return writeWorksheet(r);
    case RenderRequest::Mode::Projector:
    case RenderRequest::Mode::FileNames:
        return printClassroomTexts(r, std::make_shared<FigureFractal>(*r.figure));
    }
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    holdClosedStandardStreams();
    QCoreApplication::setApplicationName(QStringLiteral("trevanos-render"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TREVANOS_VERSION));

    qInstallMessageHandler(quietQtMessages);
    // A file name is used as text, which would put the picture under another
    // name where the bytes given are not UTF-8; such a name is refused instead.
    QStringList arguments;
    QByteArray notUtf8;
    for (int i = 0; i < argc; ++i) {
        const QByteArray given(argv[i]);
        arguments << QString::fromLocal8Bit(given);
        if (i > 0 && notUtf8.isEmpty() && arguments.last().toLocal8Bit() != given)
            notUtf8 = given;
    }
    // Read once untranslated to know which application the run needs, since
    // translations need one, and again in the messages' language.
    const ParsedArguments untranslated = parseRenderArguments(arguments);
    const RenderRequest& asked = untranslated.request;
    const bool drawing = notUtf8.isEmpty() && untranslated.error.isEmpty() && !untranslated.exitNow;
    // A figure's trace needs no GUI, nor does the Spanish box's, which carries
    // its own line breaks; pictures need fonts, a translated box measures its
    // lines with them and the window needs widgets, all drawn offscreen,
    // whatever platform the environment names: the command never shows
    // anything, and another platform may have no display to open. Qt is given
    // no arguments: they are all the command's own, and a file named like one
    // of Qt's options must not choose its platform.
    int qtArgc = 1;
    std::unique_ptr<QCoreApplication> app;
    if (!drawing || (asked.trace && asked.language == QLatin1String("es"))) {
        app = std::make_unique<QCoreApplication>(qtArgc, argv);
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(qtArgc, argv);
        installFontSubstitutes();
    }
    speak(messageLanguage());
    if (!notUtf8.isEmpty()) {
        printError(Render::tr("el argumento «%1» no es UTF-8 válido; se admiten nombres de archivo y valores en UTF-8")
                       .arg(escapedBytes(notUtf8)));
        return 2;
    }
    const ParsedArguments parsed = parseRenderArguments(arguments);
    if (parsed.exitNow)
        return printOut(parsed.message.toUtf8());
    if (!parsed.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", escapedControls(parsed.error).toUtf8().constData());
        return 2;
    }
    try {
        return run(parsed.request);
    } catch (const std::exception& e) {
        std::fflush(stdout);
        printError(QString::fromUtf8(e.what()));
        return 1;
    }
}
