/*
 * Tests the main window's keyboard handling with one table of cases and several single tests. Each
 * table case opens a shown window and activates it. It replays the presses, sets the canvas zoom,
 * focuses a named child control and sends one key. It then polls until the window's figure code,
 * level caption, zoom and full-screen flag equal the expected snapshot. The single tests cover
 * leaving full screen, moving a zoomed canvas with the arrows, the figure menu from any control,
 * tab stops, the level buttons' tooltips and the focus mark on the canvases.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>

#include "window/layout_table.h"
#include "window_classroom_support.h"
#include "support/by_code.h"

using namespace trevanos;
using namespace trevanos::test;

namespace {


// The window's state that keys change.
struct Seen {
    int figure;
    const char* caption;
    double zoom;
    bool fullScreen;
    // Captions are compared by content, not by pointer. Zoom uses qFuzzyCompare because notches
    // come from multiplying, as in 4 / 1.25 = 3.2.
    bool operator==(const Seen& s) const
    {
        return figure == s.figure && QByteArray(caption) == s.caption && qFuzzyCompare(zoom, s.zoom) &&
               fullScreen == s.fullScreen;
    }
};

// Lets a failed wait print the snapshot the window actually reached.
std::ostream& operator<<(std::ostream& os, const Seen& s)
{
    return os << "figure " << s.figure << ", level '" << s.caption << "', zoom " << s.zoom
              << (s.fullScreen ? ", full screen" : "");
}

// The presses in "before" run in order before the zoom is applied. "after" is the full snapshot
// expected once the key has taken effect.
struct KeyCase {
    const char* what;
    std::vector<Press> before;
    double zoomBefore;  // the figure's zoom before the key
    const char* focus;  // the control the key is pressed on
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Seen after;
};

// gtest prints only the description, so a failing case is named in plain words.
std::ostream& operator<<(std::ostream& os, const KeyCase& c) { return os << c.what; }

Seen seen(ShownWindow& w)
{
    // Seen holds a raw pointer, so the text lives in this static string. A Seen's caption is only
    // meaningful until seen is called again.
    static std::string caption;
    caption = w.levelText().toStdString();
    return {w.window.logic().figura().code(), caption.c_str(), w.window.figureCanvas().zoom(), w.window.isFullScreen()};
}

void activate(ShownWindow& w)
{
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
}

}  // namespace

class WindowKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(WindowKeys, DoWhatTheTableSays)
{
    const KeyCase& c = GetParam();
    ShownWindow w;
    activate(w);
    for (Press p : c.before)
        press(w.window, p);
    // The zoom is set after the presses because choosing a figure resets it to 1. For "Ctrl and
    // minus zoom out a notch", the zoom goes 1 × 4 = 4, then the key divides it by 1.25, giving
    // 3.2.
    w.window.figureCanvas().zoomBy(c.zoomBefore);
    // Controls are found by object name. A null result means no child has that name, and the case
    // stops here.
    QWidget* target = w.window.findChild<QWidget*>(QString::fromLatin1(c.focus));
    ASSERT_NE(target, nullptr) << c.focus;
    target->setFocus();
    // Afterwards the snapshot is reread until it matches or one second passes. The last snapshot
    // seen is printed on failure.
    QTest::keyClick(target, c.key, c.modifiers);
    // Access keys press their button briefly before they click.
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen(w) == c.after; }, 1000)) << seen(w);
}

const Qt::KeyboardModifiers kNone = Qt::NoModifier;
const Qt::KeyboardModifiers kPad = Qt::KeypadModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

// The cases run under gtest names built from each description by wordsAsName. The level caption
// keeps its leading space, as in " 2". For example, option 5 pressed up four times is already at
// its maximum, so plus leaves " 5".
INSTANTIATE_TEST_SUITE_P(Keys, WindowKeys, testing::Values(
    KeyCase{"plus on the canvas raises the level", {option(2)}, 1, "Picture1", Qt::Key_Plus, kNone,
            {2, " 2", 1, false}},
    KeyCase{"keypad plus on an option raises the level", {option(2)}, 1, "osierpinski", Qt::Key_Plus, kPad,
            {2, " 2", 1, false}},
    KeyCase{"minus in the explanation box lowers the level", {option(7), kPlus, kPlus}, 1, "caja", Qt::Key_Minus,
            kNone, {7, " 2", 1, false}},
    KeyCase{"keypad minus on the plus button lowers the level", {option(7), kPlus}, 1, "aumentar", Qt::Key_Minus,
            kPad, {7, " 1", 1, false}},
    KeyCase{"plus at the maximum stays there", {option(5), kPlus, kPlus, kPlus, kPlus}, 1, "Picture1",
            Qt::Key_Plus, kNone, {5, " 5", 1, false}},
    KeyCase{"plus before any choice draws the snowflake", {}, 1, "Picture1", Qt::Key_Plus, kNone,
            {0, " 2", 1, false}},
    KeyCase{"Return presses the focused plus button", {option(3)}, 1, "aumentar", Qt::Key_Return, kNone,
            {3, " 2", 1, false}},
    KeyCase{"keypad Enter presses the focused minus button", {option(3), kPlus}, 1, "disminuir", Qt::Key_Enter,
            kPad, {3, " 1", 1, false}},
    KeyCase{"Enter on an option chooses it", {option(3), kPlus}, 1, "oHilbert", Qt::Key_Enter, kNone,
            {4, " 1", 1, false}},
    KeyCase{"Return on the canvas does nothing", {option(3)}, 1, "Picture1", Qt::Key_Return, kNone,
            {3, " 1", 1, false}},
    KeyCase{"Ctrl and plus zoom in a notch", {option(7)}, 1, "Picture1", Qt::Key_Plus, kCtrl,
            {7, " 1", 1.25, false}},
    KeyCase{"Ctrl and equals zoom in too", {option(7)}, 1, "aumentar", Qt::Key_Equal, kCtrl,
            {7, " 1", 1.25, false}},
    KeyCase{"Ctrl and minus zoom out a notch", {option(7)}, 4, "caja", Qt::Key_Minus, kCtrl,
            {7, " 1", 3.2, false}},
    KeyCase{"Ctrl and keypad minus zoom out", {option(7)}, 2, "Picture1", Qt::Key_Minus, kCtrl | kPad,
            {7, " 1", 1.6, false}},
    KeyCase{"Ctrl and minus stop at 1", {option(7)}, 1, "Picture1", Qt::Key_Minus, kCtrl, {7, " 1", 1, false}},
    KeyCase{"Ctrl and plus stop at 64", {option(7)}, 64, "Picture1", Qt::Key_Plus, kCtrl, {7, " 1", 64, false}},
    KeyCase{"Ctrl and 0 go back to the whole figure", {option(7)}, 8, "aumentar", Qt::Key_0, kCtrl,
            {7, " 1", 1, false}},
    KeyCase{"a level keeps the zoom", {option(7)}, 4, "Picture1", Qt::Key_Plus, kNone, {7, " 2", 4, false}},
    KeyCase{"another figure goes back to the whole figure", {option(7)}, 4, "Picture1", Qt::Key_H,
            Qt::AltModifier, {4, " 1", 1, false}},
    KeyCase{"F11 fills the screen", {option(7)}, 1, "caja", Qt::Key_F11, kNone, {7, " 1", 1, true}},
    KeyCase{"Escape leaves the window as it is", {option(7)}, 1, "Picture1", Qt::Key_Escape, kNone,
            {7, " 1", 1, false}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return wordsAsName(info.param.what); });

TEST(WindowKeys, F11OrEscapeLeaveTheFullScreen)
{
    // Each key gets a fresh window, so both start out of full screen.
    for (const Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
        ShownWindow w;
        activate(w);
        QTest::keyClick(&w.window, Qt::Key_F11);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.window.isFullScreen(); }, 1000));
        QTest::keyClick(&w.window, leave);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.window.isFullScreen(); }, 1000)) << leave;
    }
}

TEST(WindowKeys, TheArrowsMoveAZoomedFigure)
{
    ShownWindow w;
    activate(w);
    press(w.window, option(7));
    CanvasWidget& canvas = w.window.figureCanvas();
    canvas.setFocus();
    // At zoom 1 the whole figure shows, so its origin must not move when an arrow is pressed.
    const ViewPoint whole = canvas.view().origin();
    QTest::keyClick(&canvas, Qt::Key_Right);
    EXPECT_EQ(canvas.view().origin(), whole) << "the whole figure has nowhere to move";

    // Zooming to 4 leaves room to move in every direction from this middle origin.
    canvas.zoomBy(4);
    const ViewPoint middle = canvas.view().origin();
    const struct {
        Qt::Key key;
        double dx;
        double dy;
    } moves[] = {{Qt::Key_Right, 1, 0}, {Qt::Key_Left, -1, 0}, {Qt::Key_Down, 0, 1}, {Qt::Key_Up, 0, -1}};
    for (const auto& m : moves) {
        QTest::keyClick(&canvas, m.key);
        const QPointF moved(canvas.view().origin().x - middle.x, canvas.view().origin().y - middle.y);
        // The dot product with the key's direction must exceed 100. For Right (1, 0), this means
        // moved.x > 100.
        EXPECT_GT(moved.x() * m.dx + moved.y() * m.dy, 100.0) << m.key << " moves the view that way";
        // The cross terms must be exactly zero. For Right, this means moved.y == 0, so nothing
        // moves on the other axis.
        EXPECT_EQ(moved.x() * m.dy + moved.y() * m.dx, 0.0) << m.key << " and no other way";
        // The opposite arrow must restore the exact origin, so each move starts from the middle
        // again.
        QTest::keyClick(&canvas, m.key == Qt::Key_Right  ? Qt::Key_Left
                                 : m.key == Qt::Key_Left ? Qt::Key_Right
                                 : m.key == Qt::Key_Down ? Qt::Key_Up
                                                         : Qt::Key_Down);
        EXPECT_EQ(canvas.view().origin(), middle);
    }
}

// The Menu key reaches the focused control as a context menu event made by the
// platform; Shift+F10 is the window's own.
TEST(WindowKeys, MenuKeyAndShiftF10OpenTheFigureMenuFromAnyControl)
{
    ClassroomWindow w;
    activate(w);
    press(w.window, option(2));
    // Shift+F10 and a keyboard context-menu event are both tried on each of the canvas, a level
    // button, an option and the explanation box.
    for (const char* name : {"Picture1", "aumentar", "osierpinski", "caja"}) {
        QWidget* control = w.window.findChild<QWidget*>(QString::fromLatin1(name));
        control->setFocus();
        EXPECT_EQ(menuOpenedBy([&] { QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier); }), kMenu) << name;
        EXPECT_EQ(menuOpenedBy([&] {
                      QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                                control->mapToGlobal(QPoint(2, 2)));
                      QApplication::sendEvent(control, &menuKey);
                  }),
                  kMenu)
            << name;
    }
}

// Tab stops at the explanation box whichever figure is chosen, and at the
// chosen option.
TEST(WindowKeys, TabReachesTheExplanationBoxForEveryFigure)
{
    ShownWindow w;
    activate(w);
    for (const Figure& f : kFigures) {
        press(w.window, option(f.code()));
        w.window.figureCanvas().setFocus();
        QStringList stops;
        // Six Tab presses and then six Backtab presses give twelve recorded stops. Both the box
        // and the chosen option must appear among them exactly twice.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab})
            for (int i = 0; i < 6; ++i) {
                QTest::keyClick(QApplication::focusWidget(), key);
                stops << QApplication::focusWidget()->objectName();
            }
        EXPECT_EQ(stops.count(QStringLiteral("caja")), 2) << f.name << ": " << stops.join(u' ').toStdString();
        EXPECT_EQ(stops.count(QString::fromUtf8(f.option.data(), static_cast<qsizetype>(f.option.size()))), 2)
            << f.name;
    }
}

TEST(WindowKeys, TheLevelButtonsSayTheFiguresRange)
{
    ShownWindow w;
    // Before any choice the window shows the snowflake, whose range is 1 to 7.
    EXPECT_EQ(w.window.plusButton()->toolTip(), QStringLiteral("Nivel 1 a 7")) << "the snowflake before a choice";
    press(w.window, option(3));
    // Choosing option 3 changes both buttons' range to 1 to 14. Option 5 later narrows it to 1 to
    // 5.
    EXPECT_EQ(w.window.plusButton()->toolTip(), QStringLiteral("Nivel 1 a 14"));
    EXPECT_EQ(w.window.minusButton()->toolTip(), QStringLiteral("Nivel 1 a 14"));
    press(w.window, option(5));
    EXPECT_EQ(w.window.minusButton()->toolTip(), QStringLiteral("Nivel 1 a 5"));
}

// The canvas and the explanation box show a mark while they have the focus,
// once the keyboard has moved it, as the style does for the buttons.
TEST(WindowKeys, TheCanvasesShowTheFocus)
{
    ShownWindow w;
    activate(w);
    press(w.window, option(3));
    for (CanvasWidget* c : {&w.window.figureCanvas(), &w.window.explanationBox()}) {
        w.window.plusButton()->setFocus();
        // Focus is moved back by Backtab from the plus button until it lands on this canvas. The
        // focus then counts as moved by the keyboard.
        while (QApplication::focusWidget() != c)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        const QImage focused = c->grab().toImage();
        w.window.plusButton()->setFocus();
        const QImage unfocused = c->grab().toImage();
        EXPECT_NE(focused, unfocused) << c->objectName().toStdString();
        // Without focus, the contents area must be the canvas image pixel for pixel. Both are
        // converted to RGB32 so that only the pixels are compared, not the image formats.
        EXPECT_EQ(unfocused.copy(c->contentsRect()).convertToFormat(QImage::Format_RGB32),
                  c->image().convertToFormat(QImage::Format_RGB32))
            << "without the focus the canvas shows its drawing alone";
    }
}
