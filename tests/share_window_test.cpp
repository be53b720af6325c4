/*
 * Tests the classroom window's sharing end to end: asking for and checking the school's address,
 * the share dialog with its link and code, pasting links with Ctrl+V into the window or the
 * projector, and the projector's Q code. Each test builds a Sharing window, drives it with key
 * presses, clicks or direct calls, then checks what the window holds and what it asked or reported
 * through its answers. Links are made with shareLink and read back with readShareLink, so each
 * check compares decoded state rather than raw text. The last test reads the on-screen code back
 * with the external zbarimg tool and skips when the tool is absent.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "generator/generator_file.h"
#include "language/settings.h"
#include "projector_support.h"
#include "shown/share_link.h"
#include "window/generator/generator_action.h"
#include "window/generator/generator_editor.h"
#include "window/generator/generator_window.h"
#include "window/projector/projector_actions.h"
#include "window/projector/projector_view.h"
#include "window/share/school_address.h"
#include "window/share/share_actions.h"
#include "window/share/share_dialog.h"
#include "window_classroom_support.h"

namespace trevanos::test {
namespace {

// The address every Sharing window starts with; a link made from it begins with this text followed
// by '#'.
const QString kSchool = QStringLiteral("https://escuela.example/morvela/");

// A window whose school has given its page's address, unless a test forgets it.
struct Sharing : ClassroomWindow {
    // Stores the address before any test step, so "Compartir" opens the dialog without asking.
    Sharing() { rememberSchoolAddress(kSchool); }
    // Removes the stored address again so it does not carry over, through QSettings, into the next
    // test or row.
    ~Sharing() { QSettings(kSettingsOrganisation, kSettingsApplication).remove(QStringLiteral("compartir/pagina")); }
    ShareActions& share() { return window.share(); }
    int level() { return window.logic().nivel().value(); }
    FigureId figure() { return window.logic().figura().id; }
    double zoom() { return window.figureCanvas().zoom(); }
};

// A pupil's generator: the dragon's example with a point moved and a name
// with letters a link escapes.
Generator pupilsGenerator()
{
    // Starts from the dragon's example file in the generators directory the build names.
    QFile file(QStringLiteral(TREVANOS_GENERATORS "/dragon.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // The read's result is dereferenced directly; only the file's opening is checked.
    Generator g = *readGenerator(file.readAll().toStdString()).generator;
    // Moving the first inner point makes the generator differ from the shipped example, so a match
    // proves the link carried the points.
    g.inner.front().y = -0.25;
    g.name = "Mi dragón «bis»";
    return g;
}

// Keeps only the link text of what shareLink returns.
std::string linkTo(const SharedState& state) { return shareLink(kSchool.toStdString(), state).link; }

// The centre is the same fixed point for every figure link; the zoom is 1.0 unless given.
SharedState figureState(FigureId figure, int level, double zoom = 1.0)
{
    SharedState s;
    s.figure = static_cast<int>(figure);
    s.level = level;
    s.zoom = zoom;
    s.centre = {3000, 2500};
    return s;
}

// Only the kind, generator and level are set; zoom and centre keep their defaults.
SharedState generatorState(int level)
{
    SharedState s;
    s.kind = SharedKind::Generator;
    s.generator = pupilsGenerator();
    s.level = level;
    return s;
}

// "Compartir" asks for the school's address the first time, and takes only
// an http or https address with a host; a refusal is one line and keeps nothing.
TEST(ShareWindow, TheFirstShareAsksForTheSchoolsAddress)
{
    // answer is what the address question returns, nullopt when it is given up; refused expects
    // one error message and opens expects the dialog.
    struct Row {
        const char* name;
        std::optional<QString> answer;
        bool refused;
        bool opens;
    };
    const Row rows[] = {
        {"given up", std::nullopt, false, false},
        {"script", QStringLiteral("javascript:alert(1)"), true, false},
        {"another scheme", QStringLiteral("ftp://escuela.example/morvela/"), true, false},
        {"no host", QStringLiteral("https:///morvela"), true, false},
        {"a word", QStringLiteral("escuela"), true, false},
        {"https", kSchool, false, true},
        {"http with a port", QStringLiteral("http://10.0.0.5:8080/m/"), false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Sharing s;
        // Clears the address the constructor stored, so this share has to ask for it.
        QSettings(kSettingsOrganisation, kSettingsApplication).remove(QStringLiteral("compartir/pagina"));
        // option(3) then kPlus leaves the dragon at level 2, by the levels the other tests expect
        // (three kPlus give 4, two give 3).
        s.pressAll({option(3), kPlus});
        s.answers.line = row.answer;
        s.share().shareAction()->trigger();
        // The question is asked exactly once, even after a refusal: there is no second try.
        EXPECT_EQ(s.answers.linesAsked.size(), 1);
        ASSERT_EQ(s.answers.errors.size(), row.refused ? 1U : 0U);
        if (row.refused) {
            // A refusal's message is a single line.
            EXPECT_FALSE(s.answers.errors.front().second.contains(QLatin1Char('\n')));
        }
        // The address is kept only when the dialog opens; a refusal or a give-up stores nothing.
        EXPECT_EQ(schoolAddress().isEmpty(), !row.opens);
        ASSERT_EQ(s.share().dialog() != nullptr, row.opens);
        if (row.opens) {
            // Compared with the trimmed answer: the link is the address followed by '#' and the
            // state in the fragment.
            EXPECT_TRUE(s.share().dialog()->linkField()->text().startsWith(row.answer->trimmed() + QLatin1Char('#')));
            // Closed so the next row's window starts with no dialog.
            s.share().dialog()->close();
        }
    }
}

// The dialog: the link of what is shown, copied as it is; its code; a bad
// address refused where it is typed; a pupil's link opened in "Haz tu fractal".
TEST(ShareWindow, TheDialogCopiesTheLinkAndOpensAPupils)
{
    Sharing s;
    s.pressAll({option(3), kPlus, kPlus, kPlus});
    s.share().shareAction()->trigger();
    ShareDialog* d = s.share().dialog();
    ASSERT_NE(d, nullptr);
    // The constructor's address was already stored, so no question was asked.
    EXPECT_TRUE(s.answers.linesAsked.isEmpty()) << "the address is kept";
    const std::string link = linkTo(figureState(FigureId::Dragon, 4, 1.0));
    // The field's text is parsed back, so the check is on the state it carries and not on its
    // spelling.
    SharedState shown = *readShareLink(d->linkField()->text().toStdString()).state;
    EXPECT_EQ(shown.figure, static_cast<int>(FigureId::Dragon));
    EXPECT_EQ(shown.level, 4);
    EXPECT_TRUE(d->linkField()->isReadOnly());
    // A non-null pixmap shows a code was drawn for the link.
    EXPECT_FALSE(d->codeView()->pixmap().isNull());
    // Cleared first so the check below can only pass through the copy button.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(d->copyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), d->linkField()->text());

    // The level changes under the open dialog: its link follows.
    s.pressAll({kPlus});
    // One more kPlus from level 4 gives 5 in the dialog's link without reopening it.
    EXPECT_EQ(readShareLink(d->linkField()->text().toStdString()).state->level, 5);

    // A file address has no http or https scheme, so it is refused in the dialog's status line.
    d->addressField()->setText(QStringLiteral("file:///home/profe/morvela.html"));
    d->takeAddress();
    EXPECT_EQ(schoolAddress(), kSchool) << "a refused address keeps the one before";
    EXPECT_FALSE(d->statusView()->text().isEmpty());
    EXPECT_FALSE(d->statusView()->text().contains(QLatin1Char('\n')));
    // An accepted address replaces the stored one and rewrites the link at once.
    d->addressField()->setText(QStringLiteral("http://aula.example/"));
    d->takeAddress();
    EXPECT_EQ(schoolAddress(), QStringLiteral("http://aula.example/"));
    EXPECT_TRUE(d->linkField()->text().startsWith(QStringLiteral("http://aula.example/#")));

    // A generator link pasted into the dialog's own field, opened with its button.
    d->pasteField()->setText(QString::fromStdString(linkTo(generatorState(3))));
    QTest::mouseClick(d->openButton(), Qt::LeftButton);
    GeneratorWindow* g = s.window.generatorAction().window();
    ASSERT_NE(g, nullptr);
    // Equality with pupilsGenerator covers the moved point and the escaped name.
    EXPECT_EQ(g->editor().generator(), pupilsGenerator());
    EXPECT_EQ(g->level(), 3);
    EXPECT_TRUE(s.answers.errors.empty());
    // Its own "Compartir" gives the same generator back.
    const MadeLink back = g->share().link(g, false);
    EXPECT_EQ(readShareLink(back.link).state->generator, pupilsGenerator());
    d->close();
}

// Ctrl+V of a link in the window opens what it shows; a bad one is said in
// one line and changes nothing; text that is no link is left alone.
TEST(ShareWindow, CtrlVOpensALinkAndRefusesABadOne)
{
    // A valid link followed by '&' and 2400 letters, which pushes it past the size limit while its
    // start stays well formed.
    std::string tooLong = linkTo(figureState(FigureId::Hilbert, 4)) + "&";
    tooLong += std::string(2400, 'a');
    struct Row {
        const char* name;
        std::string clipboard;
        bool refused;
        FigureId figure;
        int level;
        double zoom;
    };
    // Refused rows, like the two that are no link at all, expect the window as the setup left it:
    // the dragon at level 3, zoom 1.
    const Row rows[] = {
        {"the hilbert curve zoomed", linkTo(figureState(FigureId::Hilbert, 4, 2.0)), false, FigureId::Hilbert, 4, 2.0},
        {"the carpet at its top level", linkTo(figureState(FigureId::Alfombra, 7)), false, FigureId::Alfombra, 7, 1.0},
        {"a level too high", "https://escuela.example/#v=1&f=dragon&n=99", true, FigureId::Dragon, 3, 1.0},
        {"not a number", "https://escuela.example/#v=1&f=dragon&n=NaN", true, FigureId::Dragon, 3, 1.0},
        {"no such figure", "https://escuela.example/#v=1&f=%3Cscript%3E&n=2", true, FigureId::Dragon, 3, 1.0},
        {"a name with markup and a line break",
         "https://escuela.example/#v=1&g=sc4&p=&m=s&t=%3Ch1%3Ehola%0Aadios&n=2", true, FigureId::Dragon, 3, 1.0},
        {"over the size limit", tooLong, true, FigureId::Dragon, 3, 1.0},
        {"no fragment", "https://escuela.example/morvela/", true, FigureId::Dragon, 3, 1.0},
        {"plain text", "la curva del dragón", false, FigureId::Dragon, 3, 1.0},
        {"another scheme's address", "javascript:alert(1)#v=1&f=copo&n=2", false, FigureId::Dragon, 3, 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Sharing s;
        s.pressAll({option(3), kPlus, kPlus});
        // Counted before the paste so a refused link can be shown to draw nothing.
        const std::size_t captions = s.captions.size();
        QGuiApplication::clipboard()->setText(QString::fromStdString(row.clipboard));
        // The paste goes to the window itself, not to a field.
        QTest::keyClick(&s.window, Qt::Key_V, Qt::ControlModifier);
        // Only links with a fragment are judged; plain text and a non-http address give no error
        // and change nothing.
        ASSERT_EQ(s.answers.errors.size(), row.refused ? 1U : 0U);
        if (row.refused) {
            EXPECT_FALSE(s.answers.errors.front().second.contains(QLatin1Char('\n')));
            EXPECT_EQ(s.captions.size(), captions) << "nothing was drawn";
        }
        EXPECT_EQ(s.figure(), row.figure);
        EXPECT_EQ(s.level(), row.level);
        EXPECT_DOUBLE_EQ(s.zoom(), row.zoom);
    }
}

// A pupil's link pasted into the window opens the same generator, at its
// level, in "Haz tu fractal"; the projector takes a link with Ctrl+V too.
TEST(ShareWindow, APupilsLinkOpensTheSameGenerator)
{
    Sharing s;
    s.pressAll({option(3), kPlus});
    // A generator link pasted in the main window opens "Haz tu fractal" rather than changing the
    // main figure.
    QGuiApplication::clipboard()->setText(QString::fromStdString(linkTo(generatorState(5))));
    QTest::keyClick(&s.window, Qt::Key_V, Qt::ControlModifier);
    GeneratorWindow* g = s.window.generatorAction().window();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->editor().generator(), pupilsGenerator());
    EXPECT_EQ(g->level(), 5);
    EXPECT_EQ(g->nameBox()->text(), QStringLiteral("Mi dragón «bis»"));

    // F5 on the canvas opens the projector, whose view then takes its own Ctrl+V.
    QTest::keyClick(&s.window.figureCanvas(), Qt::Key_F5);
    ProjectorView* view = s.window.projector().view();
    ASSERT_NE(view, nullptr);
    QGuiApplication::clipboard()->setText(QString::fromStdString(linkTo(figureState(FigureId::Copo, 4))));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    // The projector's paste changes the main window's figure and level.
    EXPECT_EQ(s.figure(), FigureId::Copo);
    EXPECT_EQ(s.level(), 4);
    s.window.projector().close();
}

// What zbarimg reads in a picture; empty where it reads nothing.
std::string decoded(const QString& path)
{
    // Raw output with every symbology off except QR; the path is single-quoted for the shell and
    // error output is discarded.
    const std::string command =
        "zbarimg --quiet --raw -Sdisable -Sqrcode.enable '" + path.toStdString() + "' 2>/dev/null";
    std::string text;
    // If the command cannot be started, the result stays empty.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // fgets reads at most 4095 characters at a time, so long links arrive in several pieces
        // that are joined here.
        while (std::fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        pclose(pipe);
    }
    // Trailing newlines from zbarimg are dropped so the text can equal the link exactly.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// Q on the projector: the link's code beside the figure, which stays clear of
// it, a module at least a hundredth of the screen's height, read back by a
// phone's decoder from the screen scaled to a quarter; Q again hides it.
TEST(ShareWindow, QShowsTheCodeBesideTheFigureAndItReadsFromAQuarter)
{
    // zbarimg is looked up through the shell; without it the test cannot read the code.
    if (std::system("command -v zbarimg >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "zbarimg is not installed";
    struct Row {
        const char* name;
        bool generator;
        int level;
    };
    for (const Row& row : {Row{"the dragon at level 10", false, 10}, Row{"a pupil's generator", true, 6}}) {
        SCOPED_TRACE(row.name);
        Sharing s;
        ProjectorActions* projector = &s.window.projector();
        // A generator row pastes a pupil's link and uses the projector of the generator window it
        // opens; a figure row opens the dragon directly.
        if (row.generator) {
            s.pressAll({option(3)});
            QGuiApplication::clipboard()->setText(QString::fromStdString(linkTo(generatorState(row.level))));
            QTest::keyClick(&s.window, Qt::Key_V, Qt::ControlModifier);
            GeneratorWindow* g = s.window.generatorAction().window();
            ASSERT_NE(g, nullptr);
            projector = &g->projector();
        } else {
            s.window.openShared(figureState(FigureId::Dragon, row.level));
        }
        projector->open();
        ProjectorView* view = projector->view();
        ASSERT_NE(view, nullptr);
        // A fixed 1920 by 1080 screen makes the module and column checks below exact.
        view->resize(1920, 1080);
        // The figure's ink box before Q, the width the figure must take back later.
        const Box whole = inkBox(view->shown().convertToFormat(QImage::Format_RGB32), backgroundOf(view->backdrop()));
        QTest::keyClick(view, Qt::Key_Q);
        const QImage screen = view->shown().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), QSize(1920, 1080));
        const CodePlace& place = view->codePlace();
        // 1080 / 100 = 10.8 lines, so a module of at least a hundredth is 11 pixels or more.
        EXPECT_GE(place.module, 11) << "a hundredth of 1080 lines";
        EXPECT_FALSE(view->codeLink().empty());
        const SharedState shown = *readShareLink(view->codeLink()).state;
        EXPECT_EQ(shown.level, row.level);
        EXPECT_EQ(shown.kind == SharedKind::Generator, row.generator);
        // The address printed by the code is the school's without its scheme or final slash.
        EXPECT_EQ(view->codeAddress(), QStringLiteral("escuela.example/morvela"));
        // The figure, left of the code's column, is narrower than without it.
        const Box figure = inkBox(screen.copy(0, 0, place.columnLeft, 1080), backgroundOf(view->backdrop()));
        // The figure ends at least one background column before the code's column.
        EXPECT_LT(figure.right, place.columnLeft - 1);
        EXPECT_LT(figure.width(), whole.width());

        const QTemporaryDir dir;
        const QString quarter = dir.filePath(QStringLiteral("cuarto.png"));
        // 480 by 270 is a quarter of each side of the screen.
        ASSERT_TRUE(screen.scaled(480, 270, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(quarter));
        EXPECT_EQ(decoded(quarter), view->codeLink());

        // A second Q removes the code and empties its link.
        QTest::keyClick(view, Qt::Key_Q);
        EXPECT_TRUE(view->codeLink().empty());
        const Box after = inkBox(view->shown().convertToFormat(QImage::Format_RGB32), backgroundOf(view->backdrop()));
        EXPECT_EQ(after.width(), whole.width()) << "the figure takes the width back";
        projector->close();
    }
}

}  // namespace
}  // namespace trevanos::test
