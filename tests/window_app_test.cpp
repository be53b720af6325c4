#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct Outcome {
    int exitCode;
    QByteArray err;
};

Outcome startWithDisplay(const QString& display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TREVANOS_APP), {});
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return {-1, "still running: it found a display"};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, p.readAllStandardError()};
}

}  // namespace

// Without a display the program says so in one line and points at the picture
// trevanos-render makes instead, rather than ending in the toolkit's abort.
TEST(WindowApp, WithoutADisplaySaysHowToGetThePicture)
{
    for (const QString& display : {QString(), QStringLiteral(":9876")}) {
        const Outcome r = startWithDisplay(display);
        EXPECT_EQ(r.exitCode, 1) << display.toStdString() << ": " << r.err.constData();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
        EXPECT_TRUE(r.err.contains("needs a display")) << r.err.constData();
        EXPECT_TRUE(r.err.contains("trevanos-render --window")) << r.err.constData();
    }
}
