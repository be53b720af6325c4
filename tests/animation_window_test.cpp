#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include "window/canvas/construction_player.h"
#include "export/figure_export.h"
#include "window_classroom_support.h"
#include "support/by_code.h"

using namespace trevanos;
using namespace trevanos::test;

namespace {

using State = ConstructionPlayer::State;

// The window, active, showing a figure at a level, with a construction whose
// clock the test moves: a frame shows what is due at that moment.
struct Watching : ClassroomWindow {
    Watching(int figura, int nivel)
    {
        player().setClock([this] { return ms; });
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
        press(window, option(figura));
        for (int i = 1; i < nivel; ++i)
            press(window, kPlus);
        window.figureCanvas().setFocus();
    }

    ConstructionPlayer& player() { return window.constructionPlayer(); }
    CanvasWidget& canvas() { return window.figureCanvas(); }
    QImage shown() { return canvas().image().copy(); }
    // What the redraw draws now, the construction aside.
    QImage redrawn()
    {
        window.logic().dibujo();
        return shown();
    }
    QString description() { return canvas().accessibleDescription(); }
    // Time passes, and the screen's next refresh comes.
    void wait(qint64 milliseconds)
    {
        ms += milliseconds;
        player().frame();
    }

    qint64 ms = 0;
};

}  // namespace

// The figure grows at the refresh of the screen and ends on the very pixels and
// calls of the instant redraw, saying so; the controls stay usable meanwhile.
TEST(ConstructionPlayer, GrowsAndEndsOnTheInstantDrawing)
{
    Watching w(3, 8);  // the dragon at level 8: 256 strokes, 50 a second
    const QImage instant = w.shown();
    const Print whole = w.tap.print();
    ASSERT_TRUE(w.player().watchAction()->isEnabled());
    QTest::keyClick(&w.canvas(), Qt::Key_Space);
    ASSERT_EQ(w.player().state(), State::Playing);
    EXPECT_TRUE(w.description().startsWith(QStringLiteral("Construcción de Curva dragón, nivel 8 trazo a trazo")))
        << w.description().toStdString();
    w.wait(200);
    EXPECT_GT(w.player().strokesShown(), 0u);
    EXPECT_LT(w.player().strokesShown(), w.player().strokes());
    EXPECT_FALSE(w.shown() == instant);
    EXPECT_EQ(w.player().strokesPerSecond(), 50);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&w.canvas(), Qt::Key_BracketRight);
    EXPECT_EQ(w.player().strokesPerSecond(), 500);
    w.wait(1000);
    EXPECT_EQ(w.player().state(), State::Idle);
    EXPECT_TRUE(w.shown() == instant);
    EXPECT_EQ(w.tap.print().calls, whole.calls);
    EXPECT_EQ(w.tap.print().hash, whole.hash);
    EXPECT_TRUE(w.description().startsWith(QStringLiteral("Construcción terminada."))) << w.description().toStdString();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&w.canvas(), Qt::Key_BracketLeft);
}

// Space pauses and resumes, the right arrow adds one stroke at a time while
// paused and nothing moves meanwhile; each is said to the screen reader.
TEST(ConstructionPlayer, PausesStepsAndResumes)
{
    Watching w(4, 4);  // the Hilbert curve at level 4
    QTest::keyClick(&w.canvas(), Qt::Key_Space);
    w.wait(300);
    QTest::keyClick(&w.canvas(), Qt::Key_Space);
    ASSERT_EQ(w.player().state(), State::Paused);
    EXPECT_TRUE(w.description().startsWith(QStringLiteral("Construcción en pausa en el trazo"))) << w.description().toStdString();
    const std::size_t at = w.player().strokesShown();
    const QImage paused = w.shown();
    w.wait(200);
    EXPECT_EQ(w.player().strokesShown(), at);
    EXPECT_TRUE(w.shown() == paused);
    QTest::keyClick(&w.canvas(), Qt::Key_Right);
    QTest::keyClick(&w.canvas(), Qt::Key_Right);
    w.player().stepOnce();
    EXPECT_EQ(w.player().strokesShown(), at + 3);
    EXPECT_FALSE(w.shown() == paused);
    QTest::keyClick(&w.canvas(), Qt::Key_Space);
    EXPECT_EQ(w.player().state(), State::Playing);
    EXPECT_TRUE(w.description().startsWith(QStringLiteral("La construcción sigue."))) << w.description().toStdString();
    w.player().stepOnce();
    EXPECT_EQ(w.player().state(), State::Playing) << "a step only while paused";
}

// Whatever stops it, the canvas ends with the finished figure of the figure
// and level the window now shows, and the level display says that level.
TEST(ConstructionPlayer, EveryOtherActionStopsItOnTheFinishedFigure)
{
    struct Case {
        const char* name;
        std::function<void(Watching&)> act;
        const char* caption;
        int figura;
    };
    const Case cases[] = {
        {"Esc", [](Watching& w) { QTest::keyClick(&w.canvas(), Qt::Key_Escape); }, " 4", 4},
        {"the menu's Terminar", [](Watching& w) { w.player().stopAction()->trigger(); }, " 4", 4},
        {"plus", [](Watching& w) { press(w.window, kPlus); }, " 5", 4},
        {"minus", [](Watching& w) { press(w.window, kMinus); }, " 3", 4},
        {"another figure", [](Watching& w) { press(w.window, option(0)); }, " 1", 0},
        {"the same figure again", [](Watching& w) { press(w.window, option(4)); }, " 1", 4},
        {"the level before shown", [](Watching& w) { w.player().previousAction()->trigger(); }, " 4", 4},
        {"copy", [](Watching& w) { w.actions().copyAction()->trigger(); }, " 4", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Watching w(4, 4);
        for (int i = 0; i < 4; ++i)
            w.player().slowerAction()->trigger();
        w.player().startOrPause();
        w.wait(50);
        ASSERT_EQ(w.player().state(), State::Playing);
        c.act(w);
        EXPECT_EQ(w.player().state(), State::Idle);
        EXPECT_EQ(w.levelText(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w.window.logic().figura().code(), c.figura);
        const QImage now = w.shown();
        EXPECT_TRUE(now == w.redrawn());
        EXPECT_FALSE(w.player().ticking()) << "no frame comes after it stopped";
        w.wait(50);
        EXPECT_TRUE(w.shown() == now) << "nothing more is drawn after it stopped";
        for (int i = 0; i < 4; ++i)
            w.player().fasterAction()->trigger();
    }
}

// "Comparar con el nivel anterior" redraws at once with the change from the level before;
// off again, the canvas is as it was.
TEST(ConstructionPlayer, TheLevelBeforeIsShownOnRequest)
{
    Watching w(0, 3);
    const QImage plain = w.shown();
    QAction* previous = w.player().previousAction();
    ASSERT_FALSE(previous->isChecked());
    previous->trigger();
    EXPECT_TRUE(w.window.logic().showsPrevious());
    const QImage over = w.shown();
    EXPECT_FALSE(over == plain);
    w.actions().copyAction()->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) ==
                figureImage(byCode(0), Int16(3), 1.0, true).convertToFormat(QImage::Format_RGB32))
        << "a copy shows it too";
    w.player().startOrPause();
    w.player().finish();
    EXPECT_TRUE(w.shown() == over) << "the construction draws it too";
    previous->trigger();
    EXPECT_TRUE(w.shown() == plain);
}

TEST(ConstructionPlayer, SavesTheAnimationAsAGif)
{
    QTemporaryDir dir;
    Watching w(6, 3);
    w.answers.savePath = dir.filePath(QStringLiteral("arbol"));
    w.player().saveAnimationAction()->trigger();
    ASSERT_EQ(w.answers.suggested.size(), 1);
    EXPECT_TRUE(w.answers.suggested[0].endsWith(QStringLiteral("arbol-nivel-3.gif"))) << w.answers.suggested[0].toStdString();
    EXPECT_TRUE(w.answers.errors.empty());
    QFile gif(dir.filePath(QStringLiteral("arbol.gif")));
    ASSERT_TRUE(gif.open(QIODevice::ReadOnly));
    EXPECT_TRUE(gif.read(6) == "GIF89a");
}
