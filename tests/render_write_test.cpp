/*
 * Checks that trevanos-render fails cleanly when its output cannot be written. RenderWriteFails
 * runs shell command lines either on a FullDisk, built once for the whole suite, or in a scratch
 * folder made for each test. It requires exit code 2, exactly one stderr line naming the cause,
 * and a folder whose entries are unchanged. RenderFramesOnAFullDisk checks that animation frames
 * cut short by a full disk leave an existing or new frames folder as it was. RenderPlatform checks
 * that the command renders whatever QT_QPA_PLATFORM says, even with no display variables set.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "support/full_disk.h"
#include "support/row_name.h"
#include "support/run_render.h"

using namespace trevanos::test;

namespace {

// Where a case writes: a disk that is full, or an ordinary scratch folder.
enum class Place { FullDisk, Scratch };

// what labels the row and its failure messages. place chooses the folder that $D names, and
// mentions must appear in the stderr line.
struct FailingWrite {
    const char* what;
    Place place;
    // A shell command line; $R is the command, $D the folder.
    const char* command;
    const char* mentions;  // in the one stderr line
};

void PrintTo(const FailingWrite& c, std::ostream* os) { *os << c.what; }

// exitCode is -1 when the shell did not exit normally, so a crash can never pass as the expected
// 2.
struct ShellRun {
    int exitCode;
    QByteArray err;
};

// Inherits the system environment and adds R (the command), D (the folder) and G (the generators
// folder) for the command lines to expand. Running through /bin/sh -c lets cases use redirections
// such as >/dev/full and >&-, which close or fill stdout before the command starts.
ShellRun runInShell(const QString& command, const QString& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("R"), QStringLiteral(TREVANOS_RENDER));
    env.insert(QStringLiteral("D"), folder);
    env.insert(QStringLiteral("G"), QStringLiteral(TREVANOS_GENERATORS));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    // Two-minute limit for each command.
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardError()};
}

}  // namespace

// disk is static and shared by every case. scratch is a fresh temporary folder for each test.
class RenderWriteFails : public testing::TestWithParam<FailingWrite> {
protected:
    // Built once, since every full-disk case uses the same disk. If it cannot be prepared, ready()
    // is false and those cases skip.
    static void SetUpTestSuite() { disk = new FullDisk; }
    static void TearDownTestSuite()
    {
        delete disk;
        disk = nullptr;
    }

    static FullDisk* disk;
    QTemporaryDir scratch;
};

FullDisk* RenderWriteFails::disk = nullptr;

// Whatever failed, the command says so in one line, exits with 2, and the file
// it was asked for is not there or, if it was, is as it was.
TEST_P(RenderWriteFails, WithOneLineExitTwoAndTheTargetUntouched)
{
    const FailingWrite& c = GetParam();
    // Only full-disk cases depend on the disk, so scratch cases still run when it is unavailable.
    if (c.place == Place::FullDisk && !disk->ready())
        GTEST_SKIP() << disk->why();
    // Every case gets a folder named carpeta.png. One case aims its output at it, and the final
    // check requires it still to be empty afterwards.
    ASSERT_TRUE(QDir(scratch.path()).mkdir(QStringLiteral("carpeta.png")));
    const bool full = c.place == Place::FullDisk;
    // On the full disk, $D is the parent folder of disk->path("x"). Otherwise it is the scratch
    // folder.
    const QString folder = full ? QFileInfo(disk->path("x")).path() : scratch.path();
    // The scratch listing leaves out . and .. but includes carpeta.png, so the before and after
    // lists match unless an entry is added or removed.
    const auto listing = [&] { return full ? disk->files() : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); };
    const QStringList before = listing();

    const ShellRun r = runInShell(QString::fromUtf8(c.command), folder);

    EXPECT_EQ(r.exitCode, 2) << c.what << ": " << r.err.constData();
    EXPECT_EQ(r.err.count('\n'), 1) << c.what << ": " << r.err.constData();
    // The message must end in a newline, so it is one complete line and not a cut-off fragment.
    EXPECT_TRUE(r.err.endsWith('\n')) << c.what;
    EXPECT_TRUE(r.err.contains(c.mentions)) << c.what << ": " << r.err.constData();
    // A generic "Unknown error" text would hide the real cause, so it is rejected.
    EXPECT_FALSE(r.err.contains("Unknown error")) << c.what;
    EXPECT_EQ(listing(), before) << c.what << ": no file is added, none is taken away";
    // On the full disk, the file FullDisk put there beforehand must keep its original bytes, so a
    // write over it must not truncate it.
    if (full)
        EXPECT_EQ(disk->oldFile(), QByteArray(FullDisk::kOldBytes)) << c.what;
    else
        EXPECT_TRUE(QDir(scratch.filePath(QStringLiteral("carpeta.png"))).isEmpty()) << c.what;
}

// The trace-to-full-disk case deletes traza.txt before and after the run, keeping the command's
// status in s, so the listing comparison still holds. The worksheet cases expect the wording "the
// disk is full" rather than the system's error text. The last case builds a file name that is not
// valid UTF-8 with printf, and the message must show that name with the bad byte escaped, as the
// expected text gives it.
INSTANTIATE_TEST_SUITE_P(Cases, RenderWriteFails, testing::Values(
    FailingWrite{"PNG on a full disk", Place::FullDisk,
                 R"("$R" --figure dragon --level 12 -o "$D/dragon.png")", "No space left on device"},
    FailingWrite{"PNG over a file there before, on a full disk", Place::FullDisk,
                 R"("$R" --figure dragon --level 12 -o "$D/antes.png")", "No space left on device"},
    FailingWrite{"SVG on a full disk", Place::FullDisk,
                 R"("$R" --figure alfombra --level 3 -o "$D/alfombra.svg")", "No space left on device"},
    FailingWrite{"window PNG on a full disk", Place::FullDisk,
                 R"("$R" --window --figure copo --level 3 -o "$D/ventana.png")", "No space left on device"},
    FailingWrite{"trace to a full disk", Place::FullDisk,
                 R"(rm -f "$D/traza.txt"; "$R" --figure alfombra --level 4 --trace >"$D/traza.txt"; s=$?; rm -f "$D/traza.txt"; exit $s)",
                 "cannot write the trace on standard output: No space left on device"},
    FailingWrite{"trace to /dev/full", Place::Scratch,
                 R"("$R" --figure dragon --level 3 --trace >/dev/full)", "No space left on device"},
    FailingWrite{"trace to a closed stdout", Place::Scratch,
                 R"("$R" --figure dragon --level 3 --trace >&-)", "standard output"},
    FailingWrite{"explanation trace to /dev/full", Place::Scratch,
                 R"("$R" --explain dragon --trace >/dev/full)", "No space left on device"},
    FailingWrite{"help to /dev/full", Place::Scratch, R"("$R" --help >/dev/full)", "No space left on device"},
    FailingWrite{"help to a closed stdout", Place::Scratch, R"("$R" --help >&-)", "standard output"},
    FailingWrite{"measures to /dev/full", Place::Scratch, R"("$R" --measures copo >/dev/full)",
                 "No space left on device"},
    FailingWrite{"measures to a closed stdout", Place::Scratch, R"("$R" --measures copo >&-)", "standard output"},
    FailingWrite{"measures CSV to /dev/full", Place::Scratch, R"("$R" --measures copo --csv >/dev/full)",
                 "No space left on device"},
    FailingWrite{"measures CSV to a closed stdout", Place::Scratch, R"("$R" --measures copo --csv >&-)",
                 "standard output"},
    FailingWrite{"box count to /dev/full", Place::Scratch,
                 R"("$R" --boxcount alfombra --level 3 --size 256 >/dev/full)", "No space left on device"},
    FailingWrite{"box count to a closed stdout", Place::Scratch,
                 R"("$R" --boxcount alfombra --level 3 --size 256 >&-)", "standard output"},
    FailingWrite{"version to a closed stdout", Place::Scratch, R"("$R" --version >&-)", "standard output"},
    // What is made is in Spanish, the messages around it in the environment's language.
    FailingWrite{"worksheet on a full disk", Place::FullDisk, R"("$R" --worksheet copo -o "$D/hoja.pdf")",
                 "the disk is full"},
    FailingWrite{"generator worksheet on a full disk", Place::FullDisk,
                 R"("$R" --generator "$G/copo.json" --worksheet -o "$D/hoja.pdf")", "the disk is full"},
    FailingWrite{"generator measures to a closed stdout", Place::Scratch,
                 R"("$R" --generator "$G/cesaro.json" --measures >&-)", "standard output"},
    FailingWrite{"a folder where the picture would go", Place::Scratch,
                 R"("$R" --figure hilbert -o "$D/carpeta.png")", "carpeta.png"},
    FailingWrite{"a folder that is not there", Place::Scratch,
                 R"("$R" --figure hilbert -o "$D/no-existe/hilbert.svg")", "no-existe"},
    FailingWrite{"a file name that is not UTF-8", Place::Scratch,
                 R"("$R" --figure hilbert -o "$D/$(printf 'caf\351').png")", "caf\\xE9.png"}),
    rowName<FailingWrite>);

namespace {

// Every file under the folder, by name, with its bytes.
QMap<QString, QByteArray> contents(const QString& folder)
{
    // Lists Files | Hidden, so subfolders are skipped and dot files are included. A folder that
    // does not exist gives an empty map, so the new-folder case must end with nothing there.
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile f(dir.filePath(name));
        // An unreadable file still gets an entry, so losing a file and losing read access show up
        // differently.
        files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
    }
    return files;
}

}  // namespace

// Frames cut short by a full disk, some of them written: the folder they were
// for is as it was, byte for byte, or not there if it was not, and nothing the
// run made is left beside it.
TEST(RenderFramesOnAFullDisk, LeaveTheFolderAsItWas)
{
    // The setup fills cuadros with twelve older frames and one file that is not a frame. arg(i, 4,
    // 10, '0') pads the number, so i = 7 gives frame-0007.png.
    const FullDisk disk(
        [](const QDir& root) {
            root.mkdir(QStringLiteral("cuadros"));
            for (int i = 1; i <= 12; ++i) {
                QFile old(root.filePath(QStringLiteral("cuadros/frame-%1.png").arg(i, 4, 10, QLatin1Char('0'))));
                if (old.open(QIODevice::WriteOnly))
                    old.write("an older frame " + QByteArray::number(i));
            }
            QFile notes(root.filePath(QStringLiteral("cuadros/notas.txt")));
            if (notes.open(QIODevice::WriteOnly))
                notes.write("not a frame");
        },
        24 * 1024);
    if (!disk.ready())
        GTEST_SKIP() << disk.why();
    // The first pass writes over an existing folder. The second asks for nuevos/cuadros, which
    // does not exist yet, so any folders the run creates must be gone again.
    for (const char* folder : {"cuadros", "nuevos/cuadros"}) {
        const QString frames = disk.path(folder);
        const QMap<QString, QByteArray> before = contents(frames);
        const QStringList listing = disk.files();
        // Asks for 2 seconds at 10 frames a second, written as separate files into frames.
        const RenderResult r = render({"--figure", "alfombra", "--level", "4", "--animate", "--seconds", "2",
                                       "--fps", "10", "--frames", frames});
        EXPECT_EQ(r.exitCode, 2) << folder << ": " << r.err.constData();
        EXPECT_EQ(r.err.count('\n'), 1) << folder << ": " << r.err.constData();
        EXPECT_TRUE(r.err.contains("No space left on device")) << folder << ": " << r.err.constData();
        // The existing folder must keep every old frame and the notes file byte for byte. The new
        // folder must stay absent.
        EXPECT_EQ(contents(frames), before) << folder;
        // The whole-disk listing catches anything left outside the frames folder, such as a
        // half-made nuevos folder.
        EXPECT_EQ(disk.files(), listing) << folder << ": no folder made, none left";
    }
}

// The command draws offscreen whatever platform the environment names: it
// never shows anything, and the named one may have no display to open.
TEST(RenderPlatform, ADisplayPlatformInTheEnvironmentDoesNotMatter)
{
    QTemporaryDir dir;
    // xcb, a name Qt does not know and wayland, each tried with DISPLAY and WAYLAND_DISPLAY
    // removed, so no display could be opened.
    for (const char* platform : {"xcb", "bogus", "wayland"}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
        const QString out = dir.filePath(QStringLiteral("%1.png").arg(QString::fromLatin1(platform)));
        QProcess p;
        p.setProcessEnvironment(env);
        // --window with -o must still write a PNG with no display available.
        p.start(QStringLiteral(TREVANOS_RENDER), {QStringLiteral("--window"), QStringLiteral("-o"), out});
        p.waitForFinished(60000);
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << platform;
        EXPECT_EQ(p.exitCode(), 0) << platform << ": " << p.readAllStandardError().constData();
        // A file larger than zero bytes shows the picture was actually written.
        EXPECT_TRUE(QFileInfo(out).size() > 0) << platform;
    }
}
