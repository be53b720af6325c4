#include <QApplication>
#include <QCoreApplication>
#include <memory>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "console.h"
#include "output_file.h"
#include "picture/fonts.h"
#include "render_modes.h"
#include "render_request.h"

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
    for (int i = 0; i < argc; ++i) {
        const QByteArray given(argv[i]);
        arguments << QString::fromLocal8Bit(given);
        if (i > 0 && arguments.last().toLocal8Bit() != given) {
            printError(QStringLiteral("argument '%1' is not valid UTF-8; allowed: file names and values in UTF-8")
                           .arg(escapedBytes(given)));
            return 2;
        }
    }
    const ParsedArguments parsed = parseRenderArguments(arguments);
    if (parsed.exitNow)
        return printOut(parsed.message.toUtf8());
    if (!parsed.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", escapedControls(parsed.error).toUtf8().constData());
        return 2;
    }
    // A trace needs no GUI; pictures need fonts and the window needs widgets,
    // all drawn offscreen, whatever platform the environment names: the command
    // never shows anything, and another platform may have no display to open.
    // Qt is given no arguments: they are all the command's own, and a file
    // named like one of Qt's options must not choose its platform.
    int qtArgc = 1;
    std::unique_ptr<QCoreApplication> app;
    if (parsed.request.trace) {
        app = std::make_unique<QCoreApplication>(qtArgc, argv);
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(qtArgc, argv);
        installFontSubstitutes();
    }
    try {
        return run(parsed.request);
    } catch (const std::exception& e) {
        std::fflush(stdout);
        printError(QString::fromUtf8(e.what()));
        return 1;
    }
}
