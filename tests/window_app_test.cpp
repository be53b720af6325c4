/*
 * Runs the built trevanos app and trevanos-render as child processes and checks what they print,
 * their exit codes and the pictures they write. startWithDisplay launches the app in an
 * environment stripped of every display setting, so its command-line answers and its no-display
 * refusal can be checked without a screen. renderWindow asks trevanos-render for a PNG of the
 * window. That picture is then compared, pixel by pixel, with a ShownWindow built in this process
 * after the same presses.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "window_fixture.h"

using namespace trevanos::test;

namespace {

// What one run of the app left behind: exitCode is -1 when the app had to be killed, -2 when it
// crashed, and otherwise its own code.
struct Outcome {
    int exitCode;
    QByteArray err;
    QByteArray out;
};

Outcome startWithDisplay(const QString& display, const QStringList& arguments = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All three are removed so the child cannot inherit the test's own display or platform choice;
    // only the DISPLAY passed in, when not empty, is set again.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TREVANOS_APP), arguments);
    // waitForFinished counts milliseconds, so the app gets 30 seconds; one still running then has
    // opened a window, and it is killed and waited for so no process outlives the test.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return {-1, "still running: it found a display", {}};
    }
    // After a crash exitStatus is not NormalExit and exitCode carries no meaning, so -2 is
    // returned instead.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, p.readAllStandardError(),
            p.readAllStandardOutput()};
}

}  // namespace

// Without a display the program says so in one line and points at the picture
// trevanos-render makes instead, rather than ending in the toolkit's abort.
TEST(WindowApp, WithoutADisplaySaysHowToGetThePicture)
{
    // Both with DISPLAY unset and with DISPLAY set to a value the app cannot open, the refusal
    // must be exit code 1 and a single stderr line naming trevanos-render --window.
    for (const QString& display : {QString(), QStringLiteral(":9876")}) {
        const Outcome r = startWithDisplay(display);
        EXPECT_EQ(r.exitCode, 1) << display.toStdString() << ": " << r.err.constData();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
        EXPECT_TRUE(r.err.contains("needs a display")) << r.err.constData();
        EXPECT_TRUE(r.err.contains("trevanos-render --window")) << r.err.constData();
    }
}

// The command line is answered before any window is asked for, so these need
// no display; what the window does not take is one line and exit code 2.
TEST(WindowApp, AnswersItsCommandLineWithoutADisplay)
{
    // Each case gives the arguments, the expected exit code, text that stdout must contain, and
    // the one stderr line expected, or nullptr when stderr must stay empty.
    const struct {
        QStringList arguments;
        int exitCode;
        const char* out;  // in stdout
        const char* err;  // the one stderr line, when there is one
    } cases[] = {
        {{"--help"}, 0, "trevanos-render", nullptr},
        {{"-h"}, 0, "--version", nullptr},
        {{"--version"}, 0, "trevanos ", nullptr},
        {{"--colour"}, 2, "", "Unknown option 'colour'; see --help"},
        {{"--help-all"}, 2, "", "Unknown option 'help-all'"},
        {{"dibujo.png"}, 2, "", "unexpected argument 'dibujo.png'"},
        {{"-platform"}, 2, "", "Missing value after '-platform'"},
    };
    for (const auto& c : cases) {
        const Outcome r = startWithDisplay(QString(), c.arguments);
        const std::string what = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(r.exitCode, c.exitCode) << what << ": " << r.err.constData();
        EXPECT_TRUE(r.out.contains(c.out)) << what << ": " << r.out.constData();
        // A refused option must produce exactly one stderr line; an answered one, such as --help
        // or --version, writes nothing to stderr.
        if (c.err) {
            EXPECT_EQ(r.err.count('\n'), 1) << what << ": " << r.err.constData();
            EXPECT_TRUE(r.err.contains(c.err)) << what << ": " << r.err.constData();
        } else {
            EXPECT_TRUE(r.err.isEmpty()) << what << ": " << r.err.constData();
        }
    }
}

namespace {

struct Rendered {
    int exitCode;
    QByteArray err;
    QImage image;
};

// Runs trevanos-render --window with the given arguments followed by -o output, waits up to a
// minute, and loads whatever is at output; a missing or unreadable file gives a null image, which
// fails the later comparison.
Rendered renderWindow(const QStringList& arguments, const QString& output)
{
    QProcess p;
    p.start(QStringLiteral(TREVANOS_RENDER), QStringList{QStringLiteral("--window")} + arguments +
                                                 QStringList{QStringLiteral("-o"), output});
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardError(), QImage(output)};
}

}  // namespace

// The picture is the window after the same clicks on the same widgets.
TEST(WindowApp, RenderTheWindowAfterChoosingAndPressingPlus)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ventana.png"));
    const Rendered r = renderWindow({"--figure", "hilbert", "--level", "3"}, file);
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();

    // option(4) followed by two presses of plus is the in-process match for --figure hilbert
    // --level 3; the level label reads " 3" with its leading space.
    ShownWindow w;
    press(w.window, option(4));
    press(w.window, kPlus);
    press(w.window, kPlus);
    EXPECT_EQ(w.levelText(), QStringLiteral(" 3"));
    // Both images are converted to RGB32 so the comparison is of pixels only, not of the format
    // each one was loaded or grabbed in.
    EXPECT_EQ(r.image.convertToFormat(QImage::Format_RGB32),
              w.window.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST(WindowApp, RenderTheWindowAtStartAndAtAScale)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("inicio.png"));
    // One file name serves both renders; the second run overwrites the first picture.
    const Rendered plain = renderWindow({}, file);
    ASSERT_EQ(plain.exitCode, 0) << plain.err.constData();
    ShownWindow w;
    EXPECT_EQ(plain.image.convertToFormat(QImage::Format_RGB32),
              w.window.grab().toImage().convertToFormat(QImage::Format_RGB32));

    const Rendered twice = renderWindow({"--scale", "2"}, file);
    ASSERT_EQ(twice.exitCode, 0) << twice.err.constData();
    // At --scale 2 only the size is checked: twice the window's width and height.
    EXPECT_EQ(twice.image.size(), w.window.size() * 2) << "the form and its menu bar, twice as large";
}

TEST(WindowApp, RenderTheWindowRefusesWhatItCannotWrite)
{
    QTemporaryDir dir;
    // Each case is an output the renderer must refuse, a non-PNG ending or a folder that does not
    // exist, with the reason in the one stderr line.
    const struct {
        QString output;
        const char* mentions;
    } cases[] = {
        {dir.filePath(QStringLiteral("ventana.svg")), "PNG only"},
        {dir.filePath(QStringLiteral("no-such-folder/ventana.png")), "no-such-folder"},
    };
    for (const auto& c : cases) {
        const Rendered r = renderWindow({}, c.output);
        EXPECT_EQ(r.exitCode, 2) << c.output.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
        EXPECT_TRUE(r.err.contains(c.mentions)) << r.err.constData();
        EXPECT_FALSE(QFileInfo::exists(c.output));
    }
    // After both refusals the temporary folder must hold no entry at all, not even a partial file.
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "nothing half-written";
}
