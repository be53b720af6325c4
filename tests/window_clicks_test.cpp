/*
 * Each parameterised case clicks through the shown window, then checks the captions written by its
 * final click, the level display, the logic's level, that the canvas was cleared exactly once, and
 * that the strokes drawn match the figure table drawn straight onto a fresh canvas. The other
 * tests check that + and - before any choice leave no option checked and the explanation box
 * white, that each choice checks only its own option, and that the canvas's buffer survives
 * minimising and restoring the window.
 */
#include <gtest/gtest.h>

#include "window_fixture.h"
#include "support/by_code.h"

using namespace trevanos;
using namespace trevanos::test;

namespace {

// One case: the presses that set it up, the click under test, and what that click must write and
// draw.
struct Sequence {
    const char* what;
    std::vector<Press> before;
    Press click;
    // Only the click's own captions count, because those of the presses before it are cleared
    // first.
    std::vector<std::string> written;  // the captions the click writes, in order
    const char* caption;               // the level display afterwards
    int figure;                        // drawn afterwards
    int level;
};

std::ostream& operator<<(std::ostream& os, const Sequence& s) { return os << s.what; }

// The title shown before any figure is chosen, leading spaces included.
const char* const kSelect = "       Seleccione opción";

}  // namespace

class WindowClicks : public testing::TestWithParam<Sequence> {};

TEST_P(WindowClicks, WriteTheCaptionAndRedrawOnce)
{
    const Sequence& s = GetParam();
    ShownWindow w;
    for (Press p : s.before)
        press(w.window, p);
    w.captions.clear();
    // The count is taken after the setup presses, so the check below sees only the click's clear.
    const int clears = w.tap.print().clears;

    press(w.window, s.click);

    EXPECT_EQ(w.captions, s.written);
    EXPECT_EQ(w.levelText(), QString::fromUtf8(s.caption));
    EXPECT_EQ(w.window.logic().nivel().value(), s.level);
    // This holds for every case, including "- at 1", which writes no caption but still redraws.
    EXPECT_EQ(w.tap.print().clears, clears + 1) << "every click clears the canvas once";
    const Print& drawn = w.tap.print();
    const Print& expected = expectedPrint(s.figure, s.level);
    // Comparing the hash as well as the count catches a stroke drawn in the wrong place or colour.
    EXPECT_EQ(drawn.calls, expected.calls);
    EXPECT_EQ(drawn.hash, expected.hash) << "figure " << s.figure << " at level " << s.level;
}

// Example: option 5 and four + reach level 5, and a fifth + writes " 6" then " 5", ending at 5.
// Before any choice the display keeps its design-time "1", with no leading space.
INSTANTIATE_TEST_SUITE_P(Handlers, WindowClicks, testing::Values(
    Sequence{"a choice resets the level to 1", {option(0), kPlus, kPlus}, option(4), {" 1"}, " 1", 4, 1},
    Sequence{"the same choice again restarts at 1", {option(6), kPlus, kPlus}, option(6), {" 1"}, " 1", 6, 1},
    Sequence{"+ raises by one", {option(2)}, kPlus, {" 2"}, " 2", 2, 2},
    Sequence{"+ at the maximum passes maximum + 1", {option(5), kPlus, kPlus, kPlus, kPlus}, kPlus,
             {" 6", " 5"}, " 5", 5, 5},
    Sequence{"+ at the dragon's maximum", {option(3), kPlus, kPlus, kPlus, kPlus, kPlus, kPlus, kPlus, kPlus,
                                           kPlus, kPlus, kPlus, kPlus, kPlus}, kPlus, {" 15", " 14"}, " 14", 3, 14},
    Sequence{"- lowers by one", {option(7), kPlus, kPlus}, kMinus, {" 2"}, " 2", 7, 2},
    Sequence{"- at 1 keeps the caption and redraws", {option(1)}, kMinus, {}, " 1", 1, 1},
    Sequence{"the tree at 1 passes q = 0", {}, option(6), {" 1"}, " 1", 6, 1},
    Sequence{"+ before any choice draws the snowflake at 2", {}, kPlus, {" 2"}, " 2", 0, 2},
    Sequence{"- before any choice keeps the design-time caption", {}, kMinus, {}, "1", 0, 1}),
    [](const testing::TestParamInfo<Sequence>& info) { return wordsAsName(info.param.what); });

TEST(WindowClicks, BeforeAnyChoiceTheExplanationStaysEmpty)
{
    ShownWindow w;
    // From level 1 the presses give 2, 3 and then 2, hence " 2" at the end.
    for (Press p : {kPlus, kPlus, kMinus}) {
        press(w.window, p);
        EXPECT_EQ(w.checkedOption(), -1);
        EXPECT_EQ(w.titleText(), QString::fromUtf8(kSelect));
        EXPECT_TRUE(allOf(w.window.explanationBox().image(), qRgb(255, 255, 255)));
    }
    EXPECT_EQ(w.levelText(), QStringLiteral(" 2"));
}

TEST(WindowClicks, AChoiceSelectsItsOptionAlone)
{
    ShownWindow w;
    EXPECT_EQ(w.checkedOption(), -1);
    // checkedOption returns the lowest checked code, so after 3 a stale 0 or 3 left checked once 7
    // is chosen would report the wrong code.
    for (int code : {3, 0, 7, 7, 5}) {
        press(w.window, option(code));
        EXPECT_EQ(w.checkedOption(), code);
        EXPECT_EQ(w.window.logic().figura().code(), code);
    }
    EXPECT_NE(w.titleText(), QString::fromUtf8(kSelect)) << "the explanation names the figure";
}

// The canvas shows its own buffer, inside the border, and shows it again after
// the window has been hidden or minimised: nothing is lost until the next redraw.
TEST(WindowClicks, TheFigureCanvasKeepsItsDrawing)
{
    ShownWindow w;
    press(w.window, option(4));
    press(w.window, kPlus);
    CanvasWidget& canvas = w.window.figureCanvas();
    const QImage buffer = canvas.image().convertToFormat(QImage::Format_RGB32);
    const auto shown = [&] {
        // Only the contents rectangle is grabbed, so the border is left out of the comparison.
        return canvas.grab(canvas.contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(shown(), buffer);
    w.window.showMinimized();
    w.window.showNormal();
    (void)QTest::qWaitForWindowExposed(&w.window);
    EXPECT_EQ(shown(), buffer);
}
