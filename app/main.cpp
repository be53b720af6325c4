#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "command_line.h"
#include "destroyed_from_outside.h"
#include "language/language.h"
#include "startup.h"
#include "language/escaped_text.h"
#include "window/main_window.h"
#include "window/files/plain_message.h"

namespace {

constexpr const char* kNoDisplay =
    "trevanos: the window needs a display (%s); to get its picture without one, run "
    "trevanos-render --window -o ventana.png\n";

// True where Qt would have to guess a platform and has nothing to open a window
// on: no X or Wayland display named and no platform asked for.
bool lacksDisplay(int argc, char* argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return false;
    return true;
#else
    (void)argc;
    (void)argv;
    return false;
#endif
}

// A display that is named but cannot be opened ends in Qt's fatal platform
// message and an abort. While the application starts, that message is turned
// into the same one line and exit code as a missing display; anything else Qt
// says meanwhile is passed on.
QtMessageHandler previousHandler = nullptr;

void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, kNoDisplay, "it could not be opened");
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (std::strncmp(context.category ? context.category : "", "qt.qpa", 6) == 0)
        return;  // the reasons for a failure that the fatal message sums up
    previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[])
{
    QString generatorFile;
    if (const std::optional<int> exitCode = answerCommandLine(argc, argv, &generatorFile))
        return *exitCode;
    if (lacksDisplay(argc, argv)) {
        std::fprintf(stderr, kNoDisplay, "neither DISPLAY nor WAYLAND_DISPLAY is set");
        return 1;
    }
    previousHandler = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);

    trevanos::useWindowLook();
    trevanos::speak(trevanos::resolveLanguage(trevanos::rememberedLanguage(), QLocale::system().uiLanguages()));
    // A file that is no generator is said on the terminal and, for a double
    // click, in a box; no window opens behind it.
    const std::unique_ptr<trevanos::MainWindow> window = trevanos::startWindows(generatorFile, [](const QString& line) {
        std::fprintf(stderr, "trevanos: %s\n", trevanos::escapedControls(line).toLocal8Bit().constData());
        trevanos::showPlainWarning(nullptr, QCoreApplication::translate("GeneratorWindow", "Abrir un generador"), line);
    });
    if (!window)
        return 1;
    DestroyedFromOutside watch(*window);
    app.installNativeEventFilter(&watch);
    return app.exec();
}
