/*
 * Tests the projector's keys on a figure opened from the classroom window. Each Projecting fixture
 * picks a figure, raises its level and presses F5, so every test starts with a visible
 * ProjectorView. A KeyRow table pairs each key with a setup step and a check, and each row runs on
 * a fresh fixture. Further tests check the caption and numbers line, Ctrl+S saving at device
 * pixels, and that a construction played, stepped and paused leaves the screen identical to a
 * whole repaint.
 */
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "window/canvas/construction_player.h"
#include "window/projector/projector_actions.h"
#include "window/projector/projector_view.h"
#include "window_classroom_support.h"

namespace trevanos::test {
namespace {

// The dragon at level 3 on the projector, opened with F5 from the window.
struct Projecting : ClassroomWindow {
    Projecting()
    {
        // Two pluses put the figure at level 3, which the plus, minus and Esc rows depend on: plus
        // must read 4, minus 2, and Esc must leave 3 untouched.
        pressAll({option(3), kPlus, kPlus});
        QTest::keyClick(&window.figureCanvas(), Qt::Key_F5);
        (void)QTest::qWaitForWindowExposed(view());
    }
    // Puts back the Medium pen and the first backdrop, which the T and F rows change on the
    // projector itself rather than on the view.
    ~Projecting()
    {
        window.projector().setPen(PenChoice::Medium);
        window.projector().setBackdrop(kFirstBackdrop);
    }
    // Reads null once the projector has closed, as the Esc and F5 rows expect, so callers check it
    // before use.
    ProjectorView* view() { return window.projector().view(); }
    ConstructionPlayer& player() { return window.constructionPlayer(); }
    int level() { return window.logic().nivel().value(); }
    // Keys go to the view, not the window's canvas, so they reach the projector's own bindings.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(view(), Qt::Key(k), mods); }
};

struct KeyRow {
    const char* name;
    // Runs before the row's key and builds the state that key needs.
    std::function<void(Projecting&)> before;  // may be empty
    int key;
    Qt::KeyboardModifiers mods;
    std::function<bool(Projecting&)> done;
};

// The setup for rows whose key acts on the fixture's starting state.
void nothing(Projecting&) {}

// Each row gets a fresh fixture, so a row that needs playing, pausing or zooming brings that state
// about in its setup.
const KeyRow kKeys[] = {
    {"plus raises the level", nothing, Qt::Key_Plus, Qt::NoModifier, [](Projecting& p) { return p.level() == 4; }},
    {"minus lowers the level", nothing, Qt::Key_Minus, Qt::NoModifier, [](Projecting& p) { return p.level() == 2; }},
    // The digits count down the option column: the tree stands at its top.
    {"1 chooses the tree", nothing, Qt::Key_1, Qt::NoModifier,
     [](Projecting& p) { return p.window.logic().figura().id == FigureId::Arbol; }},
    {"5 chooses the carpet at level 1", nothing, Qt::Key_5, Qt::NoModifier,
     [](Projecting& p) { return p.window.logic().figura().id == FigureId::Alfombra && p.level() == 1; }},
    {"8 chooses the island", nothing, Qt::Key_8, Qt::NoModifier,
     [](Projecting& p) { return p.window.logic().figura().id == FigureId::Mandelbrot; }},
    {"space starts the construction", nothing, Qt::Key_Space, Qt::NoModifier,
     [](Projecting& p) { return p.player().state() == ConstructionPlayer::State::Playing; }},
    {"space again pauses it", [](Projecting& p) { p.key(Qt::Key_Space); }, Qt::Key_Space, Qt::NoModifier,
     [](Projecting& p) { return p.player().state() == ConstructionPlayer::State::Paused; }},
    {"right adds a stroke while paused",
     [](Projecting& p) {
         // Start, then pause, so the Right key steps a stroke while the state is Paused.
         p.key(Qt::Key_Space);
         p.key(Qt::Key_Space);
     },
     Qt::Key_Right, Qt::NoModifier, [](Projecting& p) { return p.player().strokesShown() >= 1; }},
    {"] plays faster", [](Projecting& p) { p.key(Qt::Key_Space); }, Qt::Key_BracketRight, Qt::NoModifier,
     [](Projecting& p) {
         // A speed fitted to the same strokes gives the rate playback starts at, so ] must end up
         // strictly faster than it.
         ConstructionSpeed fitted;
         fitted.fitTo(p.player().strokes());
         return p.player().strokesPerSecond() > fitted.strokesPerSecond();
     }},
    {"ctrl+plus zooms in", nothing, Qt::Key_Plus, Qt::ControlModifier,
     [](Projecting& p) { return p.view()->zoom().zoom > 1.0; }},
    {"ctrl+minus zooms out", [](Projecting& p) { p.key(Qt::Key_Plus, Qt::ControlModifier); }, Qt::Key_Minus,
     Qt::ControlModifier, [](Projecting& p) { return p.view()->zoom().zoom == 1.0; }},
    {"ctrl+0 shows the whole figure",
     [](Projecting& p) {
         p.key(Qt::Key_Plus, Qt::ControlModifier);
         p.key(Qt::Key_Plus, Qt::ControlModifier);
     },
     Qt::Key_0, Qt::ControlModifier, [](Projecting& p) { return p.view()->zoom().zoom == 1.0; }},
    {"left moves the zoomed figure", [](Projecting& p) { p.key(Qt::Key_Plus, Qt::ControlModifier); }, Qt::Key_Left,
     Qt::NoModifier, [](Projecting& p) { return !p.view()->zoom().centred; }},
    {"p shows the level before", nothing, Qt::Key_P, Qt::NoModifier,
     [](Projecting& p) { return p.window.logic().showsPrevious(); }},
    {"n shows the numbers", nothing, Qt::Key_N, Qt::NoModifier, [](Projecting& p) { return p.view()->showsNumbers(); }},
    {"t changes the pen", nothing, Qt::Key_T, Qt::NoModifier,
     [](Projecting& p) { return p.view()->pen() == PenChoice::Thick && p.window.projector().pen() == PenChoice::Thick; }},
    {"f changes the background", nothing, Qt::Key_F, Qt::NoModifier,
     [](Projecting& p) { return p.window.projector().backdrop() == Backdrop::Grey; }},
    {"f1 lists the keys", nothing, Qt::Key_F1, Qt::NoModifier, [](Projecting& p) { return p.view()->showsKeys(); }},
    {"esc goes back to the window", nothing, Qt::Key_Escape, Qt::NoModifier,
     [](Projecting& p) {
         // Lets the projector's closing take effect before view() is checked.
         QApplication::processEvents();
         return p.view() == nullptr && p.level() == 3 && p.window.logic().figura().id == FigureId::Dragon;
     }},
    {"f5 goes back to the window", nothing, Qt::Key_F5, Qt::NoModifier,
     [](Projecting& p) {
         QApplication::processEvents();
         return p.view() == nullptr;
     }},
};

TEST(ProjectorKeys, EachKeyDoesWhatTheListSays)
{
    for (const KeyRow& row : kKeys) {
        SCOPED_TRACE(row.name);
        Projecting p;
        ASSERT_NE(p.view(), nullptr);
        // Every row supplies a callable setup, nothing where no setup is needed.
        row.before(p);
        p.key(row.key, row.mods);
        EXPECT_TRUE(row.done(p));
        // Esc and F5 rows have already closed the view, and abandon stops any construction so it
        // cannot run on past this fixture.
        if (p.view())
            p.view()->close();
        p.player().abandon();
    }
}

// The caption names the figure and level; the numbers come from the measures.
TEST(ProjectorKeys, CaptionAndNumbers)
{
    Projecting p;
    // The caption reads the figure's name and the level set by the fixture.
    EXPECT_EQ(p.view()->caption().toStdString(), "Curva dragón · nivel 3");
    p.key(Qt::Key_N);
    EXPECT_EQ(p.view()->numbersLine().toStdString(),
              "8 segmentos · una pieza: ×0,5 · todas: ×2 (respecto al nivel 1) · dimensión 2");
}

// Ctrl+S saves what the screen shows, at its device pixels.
TEST(ProjectorKeys, SavesWhatIsShownAtTheScreensSize)
{
    Projecting p;
    const QTemporaryDir dir;
    // The save takes its path from answers, here a file in a temporary directory that is removed
    // with it.
    p.answers.savePath = dir.filePath(QStringLiteral("proyector.png"));
    p.key(Qt::Key_S, Qt::ControlModifier);
    const QImage saved(p.answers.savePath);
    ASSERT_FALSE(saved.isNull());
    // A saved image holds device pixels, e.g. a 1280×720 view at ratio 2 must give 2560×1440.
    EXPECT_EQ(saved.size(), p.view()->size() * p.view()->devicePixelRatioF());
}

// A construction's frames hand the screen only the rows they paint: what the
// screen holds after frames played, strokes added one at a time and a pause
// is what a whole picture of the same moment shows, the construction's line included.
TEST(ProjectorKeys, ConstructionFramesLeaveTheWholePictureOnTheScreen)
{
    // One construction case: the projector's digit for the figure and how many pluses raise its
    // level.
    struct Row {
        const char* name;
        int option;  // the projector's digit for the figure
        int pluses;
    };
    // The dragon's strokes go on from one another; the carpet's squares are runs of columns.
    const Row rows[] = {{"dragon", Qt::Key_4, 5}, {"carpet", Qt::Key_5, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Projecting p;
        p.key(row.option);
        for (int k = 0; k < row.pluses; ++k)
            p.key(Qt::Key_Plus);
        // Play for 120 ms, then pause, with a short wait so the pause's frame is painted.
        p.key(Qt::Key_Space);
        QTest::qWait(120);
        p.key(Qt::Key_Space);
        QTest::qWait(30);
        // Each stroke painted before the next: a whole picture pending would hide a frame's fault.
        for (int k = 0; k < 5; ++k) {
            p.key(Qt::Key_Right);
            QTest::qWait(30);
        }
        ASSERT_EQ(p.player().state(), ConstructionPlayer::State::Paused);
        // The five Right presses add five strokes, and playing added at least one more.
        ASSERT_GT(p.player().strokesShown(), 5U);
        // The grab reads what the screen really holds, while shown(true) paints the whole picture
        // afresh, so any row a frame failed to paint shows up as a differing pixel.
        const QImage screen = p.view()->screen()->grabWindow(p.view()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = p.view()->shown(true).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), whole.size());
        long differing = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                differing += screen.pixel(x, y) != whole.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0);
        p.view()->close();
        p.player().abandon();
    }
}

}  // namespace
}  // namespace trevanos::test
