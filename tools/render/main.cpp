#include <QApplication>
#include <QCoreApplication>
#include <memory>
#include <QStringList>
#include <cstdio>
#include <exception>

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
        std::fprintf(stderr, "trevanos-render: %s\n", message.toLocal8Bit().constData());
}

int run(const RenderRequest& r)
{
    switch (r.mode) {
    case RenderRequest::Mode::Figure:
        if (r.animate)
            return renderAnimation(r);
        return r.trace ? traceFigure(r) : renderFigureImage(r);
    case RenderRequest::Mode::Explain:
        return r.trace ? traceExplanation(r) : renderExplanationImage(r);
    case RenderRequest::Mode::Window:
        return renderWindowImage(r);
    }
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("trevanos-render"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TREVANOS_VERSION));

    qInstallMessageHandler(quietQtMessages);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ParsedArguments parsed = parseRenderArguments(arguments);
    if (parsed.exitNow) {
        std::fputs(parsed.message.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!parsed.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", parsed.error.toLocal8Bit().constData());
        return 2;
    }
    // A trace needs no GUI; pictures need fonts and the window needs widgets, all
    // without a display.
    std::unique_ptr<QCoreApplication> app;
    if (parsed.request.trace) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        installFontSubstitutes();
    }
    try {
        return run(parsed.request);
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "trevanos-render: %s\n", e.what());
        return 1;
    }
}
