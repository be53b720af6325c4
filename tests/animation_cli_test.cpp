#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "support/run_render.h"

namespace {

using trevanos::test::render;
using Result = trevanos::test::RenderResult;

struct BadAnimation {
    const char* what;
    QStringList arguments;
    const char* mentions;
};

}  // namespace

class RenderAnimationRejects : public testing::TestWithParam<BadAnimation> {};

TEST_P(RenderAnimationRejects, WithOneLineExitCodeTwoAndNoFile)
{
    const BadAnimation& b = GetParam();
    QTemporaryDir dir;
    const Result r = render(b.arguments);
    EXPECT_EQ(r.exitCode, 2) << b.what;
    EXPECT_EQ(r.err.count('\n'), 1) << b.what << ": " << r.err.constData();
    EXPECT_TRUE(r.err.contains(b.mentions)) << b.what << ": " << r.err.constData();
    EXPECT_FALSE(QFile::exists(QStringLiteral("x.gif")));
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderAnimationRejects, testing::Values(
    BadAnimation{"not a GIF", {"--figure", "copo", "--animate", "-o", "x.png"}, ".gif"},
    BadAnimation{"no output", {"--figure", "copo", "--animate"}, "-o FILE.gif or --frames DIR"},
    BadAnimation{"two outputs", {"--figure", "copo", "--animate", "-o", "x.gif", "--frames", "d"}, "choose one"},
    BadAnimation{"with a trace", {"--figure", "copo", "--animate", "--trace"}, "instead of --trace"},
    BadAnimation{"seconds zero", {"--figure", "copo", "--animate", "--seconds", "0", "-o", "x.gif"}, "0.1..120"},
    BadAnimation{"seconds not a number", {"--figure", "copo", "--animate", "--seconds", "5s", "-o", "x.gif"}, "0.1..120"},
    BadAnimation{"fps too high", {"--figure", "copo", "--animate", "--fps", "60", "-o", "x.gif"}, "1..50"},
    BadAnimation{"growth from above the level",
                 {"--figure", "copo", "--level", "3", "--animate", "--from-level", "4", "-o", "x.gif"}, "1..3"},
    BadAnimation{"fps without --animate", {"--figure", "copo", "--fps", "10", "-o", "x.png"}, "add --animate"},
    BadAnimation{"frames without --animate", {"--figure", "copo", "--frames", "d"}, "add --animate"},
    BadAnimation{"explanation animated", {"--explain", "copo", "--animate", "-o", "x.gif"}, "--figure"},
    BadAnimation{"window over the level before", {"--window", "--previous", "-o", "x.png"}, "--previous"},
    BadAnimation{"GIF in a missing folder", {"--figure", "copo", "--animate", "-o", "/nonexistent/x.gif"},
                 "/nonexistent/x.gif"}));

// --frames: numbered PNGs in a folder made for them, as many as the seconds and
// fps say, the last one the picture -o FILE.png writes.
TEST(RenderAnimation, FramesAreNumberedPngsEndingOnThePicture)
{
    QTemporaryDir dir;
    const QString frames = dir.filePath(QStringLiteral("new/frames"));
    const QString png = dir.filePath(QStringLiteral("whole.png"));
    const Result r = render({"--figure", "hilbert", "--level", "3", "--previous", "--animate", "--seconds", "0.4",
                             "--fps", "25", "--frames", frames});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    ASSERT_EQ(render({"--figure", "hilbert", "--level", "3", "--previous", "-o", png}).exitCode, 0);
    const QStringList written = QDir(frames).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(written.size(), 10);
    EXPECT_EQ(written.first(), QStringLiteral("frame-0001.png"));
    EXPECT_EQ(written.last(), QStringLiteral("frame-0010.png"));
    EXPECT_TRUE(QImage(QDir(frames).filePath(written.last())).convertToFormat(QImage::Format_RGB32) ==
                QImage(png).convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(QImage(QDir(frames).filePath(written.first())).convertToFormat(QImage::Format_RGB32) ==
                 QImage(png).convertToFormat(QImage::Format_RGB32));
}

TEST(RenderAnimation, GifIsWrittenWhole)
{
    QTemporaryDir dir;
    const QString gif = dir.filePath(QStringLiteral("crece.gif"));
    const Result r = render({"--figure", "copo", "--level", "3", "--from-level", "1", "--animate", "-o", gif});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    QFile file(gif);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(6) == "GIF89a");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";
}
