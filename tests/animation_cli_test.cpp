/*
 * Runs the render command line as a separate process and checks what it does with animations. It
 * covers refused argument combinations, numbered frame folders, captions in a chosen language, the
 * sheet of all figures, GIF files, and how frame sets are replaced, raced, interrupted and
 * recovered. Most tests go through render from the support helpers, which returns the exit code
 * and standard error. The race and signal tests start TREVANOS_RENDER with QProcess themselves, so
 * they can run two processes at once or send a signal. Every folder lives in a QTemporaryDir, so
 * each test starts from an empty place.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <csignal>
#include <ostream>

#include <signal.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "support/row_name.h"
#include "support/run_render.h"

namespace {

using trevanos::test::render;
using Result = trevanos::test::RenderResult;

// One refused command line: a description used in messages and row names, the arguments, and a
// fragment the single error line must contain.
struct BadAnimation {
    const char* what;
    QStringList arguments;
    const char* mentions;
};

// Lets googletest print the description of a failing row instead of the struct's raw bytes.
void PrintTo(const BadAnimation& b, std::ostream* os) { *os << b.what; }

}  // namespace

class RenderAnimationRejects : public testing::TestWithParam<BadAnimation> {};

TEST_P(RenderAnimationRejects, WithOneLineExitCodeTwoAndNoFile)
{
    const BadAnimation& b = GetParam();
    QTemporaryDir dir;
    const Result r = render(b.arguments);
    EXPECT_EQ(r.exitCode, 2) << b.what;
    // Exactly one newline: the refusal is a single line.
    EXPECT_EQ(r.err.count('\n'), 1) << b.what << ": " << r.err.constData();
    EXPECT_TRUE(r.err.contains(b.mentions)) << b.what << ": " << r.err.constData();
    // A refused command must not leave an x.gif in the current directory.
    EXPECT_FALSE(QFile::exists(QStringLiteral("x.gif")));
}

// Each row is named by rowName from its description, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(Cases, RenderAnimationRejects, testing::Values(
    BadAnimation{"--animate -o x.png, not a GIF", {"--figure", "copo", "--animate", "-o", "x.png"}, ".gif"},
    BadAnimation{"--animate with no output", {"--figure", "copo", "--animate"}, "-o FILE.gif or --frames DIR"},
    BadAnimation{"--animate with both -o and --frames",
                 {"--figure", "copo", "--animate", "-o", "x.gif", "--frames", "d"}, "choose one"},
    BadAnimation{"--animate with --trace", {"--figure", "copo", "--animate", "--trace"}, "instead of --trace"},
    BadAnimation{"--seconds 0", {"--figure", "copo", "--animate", "--seconds", "0", "-o", "x.gif"}, "0.1..120"},
    BadAnimation{"--seconds 5s, not a number",
                 {"--figure", "copo", "--animate", "--seconds", "5s", "-o", "x.gif"}, "0.1..120"},
    BadAnimation{"--seconds %2, a placeholder typed, written as typed",
                 {"--figure", "copo", "--animate", "--seconds", "%2", "-o", "x.gif"}, "seconds '%2' is not allowed"},
    BadAnimation{"--fps 60, above 50", {"--figure", "copo", "--animate", "--fps", "60", "-o", "x.gif"}, "1..50"},
    BadAnimation{"--from-level 4 above --level 3",
                 {"--figure", "copo", "--level", "3", "--animate", "--from-level", "4", "-o", "x.gif"}, "1..3"},
    BadAnimation{"--fps without --animate", {"--figure", "copo", "--fps", "10", "-o", "x.png"}, "add --animate"},
    BadAnimation{"--frames without --animate", {"--figure", "copo", "--frames", "d"}, "add --animate"},
    BadAnimation{"--explain with --animate", {"--explain", "copo", "--animate", "-o", "x.gif"}, "--figure"},
    BadAnimation{"--window with --previous", {"--window", "--previous", "-o", "x.png"}, "--previous"},
    BadAnimation{"--animate -o into a missing folder", {"--figure", "copo", "--animate", "-o", "/nonexistent/x.gif"},
                 "/nonexistent/x.gif"},
    BadAnimation{"all figures as a trace", {"--figure", "todas", "--trace"}, "--figure todas"},
    BadAnimation{"all figures as an SVG", {"--figure", "todas", "-o", "x.svg"}, "-o FILE.png"},
    BadAnimation{"all figures animated", {"--figure", "todas", "--animate", "-o", "x.gif"}, "--figure todas"},
    BadAnimation{"all figures zoomed", {"--figure", "todas", "--zoom", "2", "-o", "x.png"}, "--figure todas"},
    BadAnimation{"all figures above the highest level", {"--figure", "todas", "--level", "15", "-o", "x.png"}, "1..14"}),
    trevanos::test::rowName<BadAnimation>);

// --frames: numbered PNGs in a folder made for them, as many as the seconds and
// fps say, the last one the picture -o FILE.png writes.
TEST(RenderAnimation, FramesAreNumberedPngsEndingOnThePicture)
{
    QTemporaryDir dir;
    const QString frames = dir.filePath(QStringLiteral("new/frames"));
    const QString png = dir.filePath(QStringLiteral("whole.png"));
    // 0.4 seconds at 25 frames a second gives 0.4 × 25 = 10 frames, checked below.
    const Result r = render({"--figure", "hilbert", "--level", "3", "--previous", "--animate", "--seconds", "0.4",
                             "--fps", "25", "--frames", frames});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    // The reference picture uses the same figure, level and --previous, without --animate.
    ASSERT_EQ(render({"--figure", "hilbert", "--level", "3", "--previous", "-o", png}).exitCode, 0);
    // The zero-padded names sort by name in frame order.
    const QStringList written = QDir(frames).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(written.size(), 10);
    EXPECT_EQ(written.first(), QStringLiteral("frame-0001.png"));
    EXPECT_EQ(written.last(), QStringLiteral("frame-0010.png"));
    // Both images are converted to RGB32, so only the pixels are compared, not the file formats.
    EXPECT_TRUE(QImage(QDir(frames).filePath(written.last())).convertToFormat(QImage::Format_RGB32) ==
                QImage(png).convertToFormat(QImage::Format_RGB32));
    // The first frame must differ, so the frames are not all the final picture.
    EXPECT_FALSE(QImage(QDir(frames).filePath(written.first())).convertToFormat(QImage::Format_RGB32) ==
                 QImage(png).convertToFormat(QImage::Format_RGB32));
}

// A growth's frames say their level in the language of --lang, whatever the
// command's own messages speak; only the caption tells the languages apart.
TEST(RenderAnimation, AGrowthsCaptionsSpeakTheLanguageOfLang)
{
    QTemporaryDir dir;
    QList<QImage> firsts;
    for (const char* language : {"es", "eu"}) {
        const QString frames = dir.filePath(QString::fromLatin1(language));
        // 0.2 seconds at 10 frames a second gives 2 frames; only the first of each language is
        // compared.
        const Result r = render({"--figure", "copo", "--level", "2", "--from-level", "1", "--animate", "--seconds",
                                 "0.2", "--fps", "10", "--lang", language, "--frames", frames});
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        firsts << QImage(QDir(frames).filePath(QStringLiteral("frame-0001.png"))).convertToFormat(QImage::Format_RGB32);
    }
    // The test checks a 72×30 area at the top-left corner for the caption.
    const QRect caption(0, 0, 72, 30);
    EXPECT_FALSE(firsts[0].copy(caption) == firsts[1].copy(caption));
    const auto withoutCaption = [&](QImage image) {
        // The image arrives by value, so blacking out the caption leaves firsts untouched.
        QPainter(&image).fillRect(caption, Qt::black);
        return image;
    };
    EXPECT_TRUE(withoutCaption(firsts[0]) == withoutCaption(firsts[1])) << "the figure the same";
}

// --figure todas: the eight pictures -o FILE.png writes, four to a row with
// a white line between them, each at the level or its highest.
TEST(RenderAnimation, AllFiguresSideBySideAreTheirOwnPictures)
{
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("tira.png"));
    const Result r = render({"--figure", "todas", "--level", "6", "--previous", "-o", sheet});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QImage all = QImage(sheet).convertToFormat(QImage::Format_RGB32);
    // Each tuple gives a figure, the level it is rendered at alone, and its column and row in the
    // sheet. Mandelbrot is rendered at 5 though the sheet asks for 6, taken as its highest level.
    for (const auto& [figure, level, column, row] : {std::tuple{"copo", "6", 0, 0}, std::tuple{"mandelbrot", "5", 1, 1},
                                                     std::tuple{"alfombra", "6", 3, 1}}) {
        const QString one = dir.filePath(QString::fromLatin1(figure) + QStringLiteral(".png"));
        ASSERT_EQ(render({"--figure", figure, "--level", level, "--previous", "-o", one}).exitCode, 0);
        const QImage alone = QImage(one).convertToFormat(QImage::Format_RGB32);
        // Four pictures across with three 2-pixel gaps, and two down with one gap: for 100×80
        // pictures the sheet would be 406×162.
        ASSERT_EQ(all.size(), QSize(4 * alone.width() + 3 * 2, 2 * alone.height() + 2));
        // A cell starts at column × (width + 2) and row × (height + 2): alfombra, at column 3 and
        // row 1, starts at (3w + 6, h + 2).
        EXPECT_TRUE(all.copy(column * (alone.width() + 2), row * (alone.height() + 2), alone.width(), alone.height()) ==
                    alone) << figure;
    }
    // The test expects a white pixel at this spot on the top row.
    EXPECT_EQ(all.pixel(569, 0), qRgb(255, 255, 255)) << "a white line between";
}

namespace {

// A set of frames from an earlier run, and a file of the user's beside them.
void putOldFrames(const QString& folder, int count)
{
    QDir().mkpath(folder);
    for (int i = 1; i <= count; ++i) {
        // Names are padded to four digits: 7 becomes frame-0007.png, matching the command's own
        // names.
        QFile old(QDir(folder).filePath(QStringLiteral("frame-%1.png").arg(i, 4, 10, QLatin1Char('0'))));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The content is not a PNG, so an old frame left behind would be told apart from a new
        // one.
        old.write("an older frame");
    }
    // A file of another name, which the command must leave in place.
    QFile notes(QDir(folder).filePath(QStringLiteral("notas.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a frame");
}

QStringList entries(const QString& folder)
{
    // Hidden entries are included, so dot-named temporary folders or locks beside the frames are
    // counted too.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

}  // namespace

// A new set replaces the one there whole: no frame of a longer earlier set is
// left after it, and a file of another name stays.
TEST(RenderAnimation, FramesReplaceALongerSetWhole)
{
    QTemporaryDir dir;
    const QString frames = dir.filePath(QStringLiteral("cuadros"));
    // 300 old frames against 10 new ones: any old frame above 10 left behind would show in the
    // list.
    putOldFrames(frames, 300);
    const Result r = render({"--figure", "hilbert", "--level", "2", "--animate", "--seconds", "0.4", "--fps", "25",
                             "--frames", frames});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    QStringList expected;
    for (int i = 1; i <= 10; ++i)
        expected << QStringLiteral("frame-%1.png").arg(i, 4, 10, QLatin1Char('0'));
    expected << QStringLiteral("notas.txt");
    // Exactly ten new frames and the user's file, in name order.
    EXPECT_EQ(entries(frames), expected);
    // frame-0001 now loads as an image, so the old text file was replaced.
    EXPECT_FALSE(QImage(QDir(frames).filePath(QStringLiteral("frame-0001.png"))).isNull());
    // The parent holds only the frames folder, so no lock or temporary folder was left.
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("cuadros")}) << "nothing left beside it";
}

// Two runs into one folder at once: one writes its set, the other fails in
// one line at the start, and the folder holds the first one's set whole, with
// nothing left beside it.
TEST(RenderAnimation, ConcurrentSetsEndWhole)
{
    QTemporaryDir dir;
    const QString frames = dir.filePath(QStringLiteral("cuadros"));
    putOldFrames(frames, 300);
    struct Run {
        const char* figure;
        const char* level;
        const char* seconds;
        int frames;
        QProcess process;
    } runs[] = {{"hilbert", "3", "1.6", 40, {}}, {"dragon", "6", "2.4", 60, {}}};
    // Both processes start before either is waited on, so they run at the same time.
    for (Run& r : runs)
        r.process.start(QStringLiteral(TREVANOS_RENDER), {"--figure", r.figure, "--level", r.level, "--animate",
                                                          "--seconds", r.seconds, "--fps", "25", "--frames", frames});
    int written = 0;
    for (Run& r : runs) {
        // Up to two minutes for each run.
        ASSERT_TRUE(r.process.waitForFinished(120000));
        const QByteArray err = r.process.readAllStandardError();
        // The run that loses must end with exit code 2 and a single line, and is not counted as
        // written.
        if (r.process.exitCode() != 0) {
            EXPECT_EQ(r.process.exitCode(), 2);
            EXPECT_EQ(err.count('\n'), 1) << err.constData();
            continue;
        }
        ++written;
        QStringList expected;
        for (int i = 1; i <= r.frames; ++i)
            expected << QStringLiteral("frame-%1.png").arg(i, 4, 10, QLatin1Char('0'));
        expected << QStringLiteral("notas.txt");
        // The winner's set must be whole, with no frame from the other run or from the 300 old
        // ones.
        EXPECT_EQ(entries(frames), expected) << r.figure;
        const QString picture = dir.filePath(QStringLiteral("figura.png"));
        // The winner's last frame is compared against its own picture.
        ASSERT_EQ(render({"--figure", r.figure, "--level", r.level, "-o", picture}).exitCode, 0);
        EXPECT_TRUE(QImage(QDir(frames).filePath(expected[r.frames - 1])).convertToFormat(QImage::Format_RGB32) ==
                    QImage(picture).convertToFormat(QImage::Format_RGB32))
            << r.figure << ": its last frame is its picture";
        // Removed so that the final check of the parent finds only the frames folder.
        QFile::remove(picture);
    }
    // Exactly one of the two runs wrote its set.
    EXPECT_EQ(written, 1);
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("cuadros")}) << "nothing left beside it";
}

// Stopped by Ctrl+C, a kill or a closed terminal, the run takes its
// unfinished set away and ends by the signal; the folder keeps the set it had.
TEST(RenderAnimation, AnInterruptedSetIsTakenAway)
{
    // Each signal gets a fresh folder with three old frames.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        QTemporaryDir dir;
        const QString frames = dir.filePath(QStringLiteral("cuadros"));
        putOldFrames(frames, 3);
        const QStringList before = entries(frames);
        QProcess p;
        p.start(QStringLiteral(TREVANOS_RENDER), {"--figure", "alfombra", "--level", "5", "--animate", "--seconds",
                                                  "60", "--fps", "25", "--frames", frames});
        ASSERT_TRUE(p.waitForStarted());
        // Signalled once its first frames are written beside the folder.
        const auto started = [&] {
            for (const QString& e : entries(dir.path()))
                if (e.startsWith(QLatin1Char('.')) && entries(dir.filePath(e)).size() > 1)
                    return true;
            return false;
        };
        // Polls every 100 ms, up to 600 times: at most 60 seconds.
        for (int wait = 0; wait < 600 && !started(); ++wait)
            p.waitForFinished(100);
        ASSERT_TRUE(started()) << "no frames were being written: " << p.readAllStandardError().constData();
        ::kill(static_cast<pid_t>(p.processId()), signal);
        // Waits up to a minute for the run to clean up and end.
        ASSERT_TRUE(p.waitForFinished(60000));
        // CrashExit means the process ended by the signal rather than by returning an exit code.
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit) << signal;
        // The old folder is unchanged, name by name.
        EXPECT_EQ(entries(frames), before) << signal;
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("cuadros")}) << signal;
        QFile first(QDir(frames).filePath(QStringLiteral("frame-0001.png")));
        ASSERT_TRUE(first.open(QIODevice::ReadOnly));
        // The old content is intact, not just the names.
        EXPECT_EQ(first.readAll(), QByteArray("an older frame")) << signal;
    }
}

// Killed outright, a run leaves its lock and its temporary folder: the next
// run takes the lock over, since its owner is gone, and clears the folder.
TEST(RenderAnimation, ARunKilledOutrightIsClearedByTheNext)
{
    QTemporaryDir dir;
    const QString frames = dir.filePath(QStringLiteral("cuadros"));
    QProcess p;
    p.start(QStringLiteral(TREVANOS_RENDER), {"--figure", "alfombra", "--level", "5", "--animate", "--seconds", "60",
                                              "--fps", "25", "--frames", frames});
    ASSERT_TRUE(p.waitForStarted());
    // Waits until the parent holds two entries, which the later assertion takes to be the lock and
    // the temporary folder.
    for (int wait = 0; wait < 600 && entries(dir.path()).size() < 2; ++wait)
        p.waitForFinished(100);
    ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
    // SIGKILL cannot be caught, so the run gets no chance to clean up.
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_GE(entries(dir.path()).size(), 2) << "the lock and the temporary folder stay";
    // A short run, 0.2 × 10 = 2 frames, is enough to take over the lock.
    const Result r = render({"--figure", "copo", "--level", "2", "--animate", "--seconds", "0.2", "--fps", "10",
                             "--frames", frames});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    // After the next run the parent holds only the frames folder, so the leftovers were cleared.
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("cuadros")});
    EXPECT_EQ(entries(frames).value(0), QStringLiteral("frame-0001.png"));
}

TEST(RenderAnimation, GifIsWrittenWhole)
{
    QTemporaryDir dir;
    const QString gif = dir.filePath(QStringLiteral("crece.gif"));
    const Result r = render({"--figure", "copo", "--level", "3", "--from-level", "1", "--animate", "-o", gif});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    QFile file(gif);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A GIF file starts with the six bytes "GIF89a".
    EXPECT_TRUE(file.read(6) == "GIF89a");
    // The folder holds the GIF alone, with no temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";
}
