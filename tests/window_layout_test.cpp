#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRadioButton>

#include "window/layout_table.h"
#include "window_fixture.h"

using namespace trevanos;
using namespace trevanos::test;

namespace {

struct Placed {
    const char* name;
    QRect pixels;
};

// The layout's twips at 15 to the pixel, worked out by hand.
const Placed kPlaces[] = {
    {"Picture1", {-24, 0, 569, 407}},   {"disminuir", {624, 320, 25, 25}},
    {"aumentar", {720, 320, 25, 25}},   {"ocopo", {600, 40, 113, 19}},
    {"oAnticopo", {600, 64, 113, 19}},  {"osierpinski", {600, 88, 121, 19}},
    {"odragon", {600, 168, 113, 33}},   {"oHilbert", {600, 144, 113, 19}},
    {"caja", {8, 416, 760, 135}},       {"Label1", {576, 280, 185, 17}},
    {"Label2", {568, 328, 40, 16}},     {"tnivel", {672, 328, 17, 17}},
    {"Label3", {584, 360, 149, 28}},    {"Label4", {552, 392, 239, 16}},
    {"Omandelbrot", {600, 208, 127, 19}}, {"Oarbol", {600, 8, 81, 19}},
    {"oalfombra", {600, 112, 129, 25}},
};

}  // namespace

TEST(WindowLayout, TheWindowAndEveryControlInPlace)
{
    ShownWindow w;
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("Morvela"));
    EXPECT_EQ(w.window.size(), QSize(775, 573));
    for (const Placed& p : kPlaces) {
        const auto* c = w.window.findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(c, nullptr) << p.name;
        EXPECT_EQ(c->geometry(), p.pixels) << p.name;
    }
    EXPECT_GT(kPlaces[13].pixels.right(), w.window.width()) << "the credit line is cut off at the right";
}

TEST(WindowLayout, CaptionsAndLooksAtStart)
{
    ShownWindow w;
    for (const Figure& f : kFiguras) {
        EXPECT_EQ(w.window.optionButton(f.code)->text(), QString::fromUtf8(f.caption.data(), f.caption.size()));
        EXPECT_EQ(w.window.optionButton(f.code)->objectName(), QString::fromUtf8(f.option.data(), f.option.size()));
    }
    EXPECT_EQ(w.checkedOption(), -1);
    EXPECT_EQ(w.levelText(), QStringLiteral("1"));
    EXPECT_EQ(w.titleText(), QStringLiteral("       Seleccione opción"));

    const auto* label1 = w.window.findChild<QLabel*>(QStringLiteral("Label1"));
    EXPECT_EQ(label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(label1->font().bold());
    EXPECT_TRUE(w.window.findChild<QLabel*>(QStringLiteral("Label3"))->font().italic());
    EXPECT_TRUE(w.window.findChild<QLabel*>(QStringLiteral("Label3"))->wordWrap());
    // Fonts missing here are replaced by look-alikes, never by whatever is at hand.
    EXPECT_EQ(QFontInfo(label1->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(w.window.findChild<QLabel*>(QStringLiteral("Label4"))->font()).family(),
              QStringLiteral("Liberation Serif"));
    EXPECT_EQ(w.window.plusButton()->font().pixelSize(), 16) << "12 pt at 96 dots per inch";

    EXPECT_TRUE(allOf(w.window.figureCanvas().image(), qRgb(224, 224, 224)));
    EXPECT_TRUE(allOf(w.window.explanationBox().image(), qRgb(255, 255, 255)));
}

// The drawing starts inside the thin border: the surface covers exactly the
// inside of each canvas, pixel for pixel.
TEST(WindowLayout, CanvasesDrawInsideTheirBorder)
{
    ShownWindow w;
    for (CanvasWidget* c : {&w.window.figureCanvas(), &w.window.explanationBox()}) {
        EXPECT_GT(c->frameWidth(), 0);
        EXPECT_LE(c->frameWidth(), 2);
        EXPECT_EQ(c->image().size(), c->contentsRect().size());
    }
}

TEST(WindowLayout, TabOrderFollowsTheTabIndexAndFocusStartsOnTheCanvas)
{
    ShownWindow w;
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    EXPECT_EQ(QApplication::focusWidget(), &w.window.figureCanvas());

    QStringList order;
    QWidget* at = &w.window.figureCanvas();
    do {
        if (at->focusPolicy() & Qt::TabFocus)
            order << at->objectName();
        at = at->nextInFocusChain();
    } while (at != &w.window.figureCanvas());
    EXPECT_EQ(order.join(u' ').toStdString(),
              "Picture1 disminuir aumentar ocopo oAnticopo osierpinski odragon oHilbert caja Omandelbrot Oarbol "
              "oalfombra");

    // The Tab key stops once in the option group: at its first option in tab
    // order while none is selected, then at the selected one, in its own place.
    const auto tabbing = [&] {
        w.window.figureCanvas().setFocus();
        QStringList stops;
        for (int i = 0; i < 6; ++i) {
            stops << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return stops.join(u' ').toStdString();
    };
    EXPECT_EQ(tabbing(), "Picture1 disminuir aumentar ocopo caja Picture1");
    press(w.window, option(4));
    EXPECT_EQ(tabbing(), "Picture1 disminuir aumentar oHilbert caja Picture1");
    press(w.window, option(6));
    EXPECT_EQ(tabbing(), "Picture1 disminuir aumentar caja Oarbol Picture1");
}

struct AccessKey {
    Qt::Key key;
    int figure;
};

class WindowAccessKeys : public testing::TestWithParam<AccessKey> {};

TEST_P(WindowAccessKeys, AltAndTheUnderlinedLetterChooseTheFigure)
{
    ShownWindow w;
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    QTest::keyClick(&w.window, GetParam().key, Qt::AltModifier);
    // The shortcut presses the button briefly before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.checkedOption() == GetParam().figure; }, 2000));
    EXPECT_EQ(w.window.logic().figura(), GetParam().figure);
    EXPECT_EQ(w.levelText(), QStringLiteral(" 1"));
    EXPECT_EQ(w.tap.print().hash, expectedPrint(GetParam().figure, 1).hash);
}

INSTANTIATE_TEST_SUITE_P(Options, WindowAccessKeys, testing::Values(
    AccessKey{Qt::Key_C, 0}, AccessKey{Qt::Key_A, 1}, AccessKey{Qt::Key_S, 2}, AccessKey{Qt::Key_N, 3},
    AccessKey{Qt::Key_H, 4}, AccessKey{Qt::Key_M, 5}, AccessKey{Qt::Key_R, 6}, AccessKey{Qt::Key_L, 7}),
    [](const testing::TestParamInfo<AccessKey>& info) { return std::string(kFiguras[info.param.figure].name); });
