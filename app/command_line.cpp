/*
 * Parses the command line before the application object exists, so help, version and bad arguments
 * are answered without needing a display. Qt's own platform and window options are registered
 * hidden: the parser accepts them and leaves them in argv for QApplication. answerCommandLine
 * returns an exit code when the program should stop. That is 0 after help or version is written,
 * and 2 on a parse error, an unexpected argument or a failed write. Otherwise it returns nullopt
 * and stores the single .json file, if one is given, through file.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "language/escaped_text.h"

namespace {

// The options of Qt's own that the application object takes (the platform, the
// X display, the style...): accepted and left to it, not shown in the help.
const char* const kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                                       "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon",
                                       "style", "stylesheet", "session", "name"};
// Qt flags that take no value; they are hidden in the same way, so parse() does not refuse them.
const char* const kQtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

// Writes text that a command line asked for on stdout; false, after one line on
// stderr, when stdout does not take it (closed, a full disk, /dev/full).
bool printOut(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    // Cleared first so that strerror below reports only a failure from these calls, not an older
    // errno.
    errno = 0;
    // Success needs every byte written, a flush that succeeds and no error flag set on the stream;
    // any one of these failing counts as failure.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
        std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    std::fprintf(stderr, "trevanos: cannot write on standard output: %s\n",
                 errno ? std::strerror(errno) : "the stream failed");
    return false;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char* argv[], QString* file)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Opens the window Morvela, which draws eight classic fractals level by level\n"
        "and explains them in five languages. To get its pictures without a display, use\n"
        "trevanos-render."));
    // In this mode -platform reads as the long option platform rather than as the letters p, l, a
    // and so on, which is how Qt's own options are written.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // as Qt's -platform
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A generator file (.json) to open in \"Haz tu fractal\"."),
                                 QStringLiteral("[file]"));
    const QCommandLineOption version = parser.addVersionOption();
    for (const char* name : kQtValueOptions) {
        // Giving a value name makes the option take an argument, so in -platform xcb the xcb is
        // consumed here and is not left as a positional file.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const auto fail = [](const QString& message) {
        std::fprintf(stderr, "trevanos: %s\n", trevanos::escapedControls(message).toLocal8Bit().constData());
        return 2;
    };
    // A trailing period is chopped so the hint can follow as one sentence; all parse failures exit
    // with 2.
    if (!parser.parse(arguments)) {
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return fail(error + QStringLiteral("; see --help for the options"));
    }
    // The help text's placeholder is replaced with the program name. The exit code is 0 only when
    // stdout takes the text, and 2 when writing fails.
    if (parser.isSet(help))
        return printOut(parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("trevanos")))
                   ? 0 : 2;
    if (parser.isSet(version))
        return printOut(QStringLiteral("trevanos %1\n").arg(QStringLiteral(TREVANOS_VERSION))) ? 0 : 2;
    const QStringList given = parser.positionalArguments();
    // With two or more positionals the first one is refused whatever its name. A single positional
    // is refused unless it ends in .json, in any letter case. For example, a.json b.json fails
    // naming a.json.
    for (const QString& argument : given)
        if (!argument.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) || given.size() > 1)
            return fail(QStringLiteral("unexpected argument '%1'; the window opens one generator file (.json), "
                                       "see --help")
                            .arg(argument));
    // file may be null. With no positional argument the string is left as it was, and the window
    // opens without a generator.
    if (file && !given.isEmpty())
        *file = given.constFirst();
    return std::nullopt;
}
