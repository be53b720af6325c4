#include <gtest/gtest.h>

#include <QFontInfo>
#include <QMenu>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "explain/texto.h"
#include "picture/fonts.h"
#include "export/figure_export.h"
#include "window/layout_table.h"
#include "window/window_menu_bar.h"
#include "window_fixture.h"
#include "support/by_code.h"
#include "raster/qt_text.h"
#include "raster/raster_image.h"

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

int barHeight(MainWindow& window) { return window.menuBar().height(); }

// The commands a menu holds, a submenu's own commands in its place.
void commandsOf(const QList<QAction*>& actions, std::vector<QAction*>& out)
{
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        if (a->menu())
            commandsOf(a->menu()->actions(), out);
        else
            out.push_back(a);
    }
}

std::vector<QAction*> sortedCommands(const QList<QAction*>& actions)
{
    std::vector<QAction*> out;
    commandsOf(actions, out);
    std::ranges::sort(out);
    return out;
}

}  // namespace

// The form keeps its design size and places under the menu bar, which adds
// its own height to the window.
TEST(WindowLayout, TheWindowAndEveryControlInPlace)
{
    ShownWindow w;
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("Morvela"));
    const int bar = barHeight(w.window);
    EXPECT_GT(bar, 10);
    EXPECT_EQ(w.window.size(), QSize(775, 573 + bar));
    EXPECT_EQ(w.window.form().geometry(), QRect(0, bar, 775, 573));
    EXPECT_EQ(w.window.menuBar().geometry(), QRect(0, 0, 775, bar));
    for (const Placed& p : kPlaces) {
        const auto* c = w.window.findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(c, nullptr) << p.name;
        EXPECT_EQ(c->geometry(), p.pixels) << p.name;
    }
    EXPECT_GT(kPlaces[13].pixels.right(), w.window.width()) << "the credit line is cut off at the right";
}

QRect times(const QRect& r, int k) { return {r.x() * k, r.y() * k, r.width() * k, r.height() * k}; }

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The explanation box's drawing made afresh at a scale, for comparison.
QImage boxDrawnAt(double scale, QSize pixels, int figura)
{
    RasterSurface caja(pixelSize(pixels), scale, ViewOrigin{0, 0}, kWhite, kBlack);
    setFont(caja, boxFont());
    UnshownTitle label1;
    texto(caja, label1, byCode(figura).explanation);
    return rasterImage(caja).copy();
}

// The form grows with the window by the largest factor at which it fits,
// stands in the middle, and is drawn again at its new size: the figure, its
// level and the explanation are those of before, at twice the resolution.
TEST(WindowLayout, AtFactorTwoEveryPlaceAndFontIsTwiceTheTables)
{
    ShownWindow w;
    press(w.window, option(7));
    press(w.window, kPlus);
    press(w.window, kPlus);
    const QImage atOne = rgb(w.window.figureCanvas().image());
    const int buttonFont = w.window.plusButton()->font().pixelSize();
    const int titleFont = w.window.findChild<QLabel*>(QStringLiteral("Label1"))->font().pixelSize();

    const int bar = barHeight(w.window);
    for (const QSize room : {QSize(1550, 1146), QSize(1700, 1146), QSize(1550, 1300)}) {
        const QSize size = room + QSize(0, bar);
        w.window.resize(size);
        QApplication::processEvents();
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        EXPECT_EQ(w.window.formFactor(), 2.0) << at;
        EXPECT_EQ(w.window.form().geometry(),
                  QRect(QPoint((room.width() - 1550) / 2, bar + (room.height() - 1146) / 2), QSize(1550, 1146)))
            << at << ": the form stands in the middle of the room under the bar";
        EXPECT_EQ(w.window.menuBar().geometry(), QRect(0, 0, size.width(), bar)) << at;
        for (const Placed& p : kPlaces) {
            const auto* c = w.window.findChild<QWidget*>(QString::fromLatin1(p.name));
            EXPECT_EQ(c->geometry(), times(p.pixels, 2)) << p.name << " at " << at;
        }
        EXPECT_EQ(w.window.plusButton()->font().pixelSize(), 2 * buttonFont);
        EXPECT_EQ(w.window.findChild<QLabel*>(QStringLiteral("Label1"))->font().pixelSize(), 2 * titleFont);
        EXPECT_EQ(w.window.logic().figura().code(), 7);
        EXPECT_EQ(w.levelText(), QStringLiteral(" 3"));

        CanvasWidget& canvas = w.window.figureCanvas();
        const QImage figure = rgb(canvas.image());
        ASSERT_EQ(figure.size(), canvas.contentsRect().size()) << "one device pixel per logical pixel";
        EXPECT_EQ(figure, rgb(figureImage(byCode(7), 3, 2.0)).copy(QRect(QPoint(0, 0), figure.size())))
            << "the figure drawn again at scale 2, not enlarged";
        CanvasWidget& box = w.window.explanationBox();
        EXPECT_EQ(rgb(box.image()), rgb(boxDrawnAt(2.0, box.image().size(), 7))) << "the text printed again";
    }

    w.window.resize(775, 573 + bar);
    QApplication::processEvents();
    EXPECT_EQ(w.window.formFactor(), 1.0);
    for (const Placed& p : kPlaces)
        EXPECT_EQ(w.window.findChild<QWidget*>(QString::fromLatin1(p.name))->geometry(), p.pixels) << p.name;
    EXPECT_EQ(rgb(w.window.figureCanvas().image()), atOne);
}

TEST(WindowLayout, TheDesignSizeIsTheSmallest)
{
    ShownWindow w;
    const int bar = barHeight(w.window);
    EXPECT_EQ(w.window.minimumSize(), QSize(775, 573 + bar));
    w.window.resize(1000, 600 + bar);
    QApplication::processEvents();
    EXPECT_NEAR(w.window.formFactor(), 600.0 / 573.0, 1e-9) << "the height decides";
    EXPECT_EQ(w.window.form().width(), std::lround(775 * 600.0 / 573.0));
}

TEST(WindowLayout, CaptionsAndLooksAtStart)
{
    ShownWindow w;
    for (const Figure& f : kFigures) {
        EXPECT_EQ(w.window.optionButton(f)->text(), QString::fromUtf8(f.caption.data(), f.caption.size()));
        EXPECT_EQ(w.window.optionButton(f)->objectName(), QString::fromUtf8(f.option.data(), f.option.size()));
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

std::ostream& operator<<(std::ostream& os, const AccessKey& k)
{
    return os << "Alt+" << static_cast<char>(k.key) << " chooses " << kFigures[k.figure].name;
}

class WindowAccessKeys : public testing::TestWithParam<AccessKey> {};

TEST_P(WindowAccessKeys, AltAndTheUnderlinedLetterChooseTheFigure)
{
    ShownWindow w;
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    QTest::keyClick(&w.window, GetParam().key, Qt::AltModifier);
    // The shortcut presses the button briefly before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.checkedOption() == GetParam().figure; }, 2000));
    EXPECT_EQ(w.window.logic().figura().code(), GetParam().figure);
    EXPECT_EQ(w.levelText(), QStringLiteral(" 1"));
    EXPECT_EQ(w.tap.print().hash, expectedPrint(GetParam().figure, 1).hash);
}

INSTANTIATE_TEST_SUITE_P(Options, WindowAccessKeys, testing::Values(
    AccessKey{Qt::Key_C, 0}, AccessKey{Qt::Key_A, 1}, AccessKey{Qt::Key_S, 2}, AccessKey{Qt::Key_N, 3},
    AccessKey{Qt::Key_H, 4}, AccessKey{Qt::Key_M, 5}, AccessKey{Qt::Key_R, 6}, AccessKey{Qt::Key_L, 7}),
    [](const testing::TestParamInfo<AccessKey>& info) { return std::string(kFigures[info.param.figure].name); });

struct RatioCase {
    const char* what;
    int figure;
    int level;
    double ratio;  // device pixels per logical pixel
    double leastRed;
    double mostRed;
};

std::ostream& operator<<(std::ostream& os, const RatioCase& c) { return os << c.what; }

class WindowAtAPixelRatio : public testing::TestWithParam<RatioCase> {};

// On a screen of a higher pixel ratio the canvas is drawn at that ratio with
// pens of one device pixel: the finest levels keep their holes and paths,
// neither blank nor solid red.
TEST_P(WindowAtAPixelRatio, TheFigureSquareShowsItsStructure)
{
    const RatioCase& c = GetParam();
    PrintSurface tap;
    MainWindow window(c.ratio, &tap);
    window.show();
    press(window, option(c.figure));
    for (int i = 1; i < c.level; ++i)
        press(window, kPlus);
    CanvasWidget& canvas = window.figureCanvas();
    const QImage image = canvas.image();
    const QSize logical = canvas.contentsRect().size();
    EXPECT_EQ(image.size(), QSize(static_cast<int>(std::lround(logical.width() * c.ratio)),
                                  static_cast<int>(std::lround(logical.height() * c.ratio))));
    // The square shared by the carpet and the Hilbert curve: (1260, 5) to (7260, 6005) in twips.
    const double perTwip = c.ratio / kTwipsPerPixel;
    const QRect square(QPoint(static_cast<int>(1260 * perTwip), static_cast<int>(5 * perTwip)),
                       QPoint(static_cast<int>(7260 * perTwip) - 1, static_cast<int>(6005 * perTwip) - 1));
    int red = 0;
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x)
            red += (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    const double share = static_cast<double>(red) / (square.width() * square.height());
    EXPECT_GE(share, c.leastRed);
    EXPECT_LE(share, c.mostRed);
}

INSTANTIATE_TEST_SUITE_P(Ratios, WindowAtAPixelRatio, testing::Values(
    RatioCase{"carpet level 7 at ratio 1.5", 7, 7, 1.5, 0.10, 0.90},
    RatioCase{"carpet level 7 at ratio 2", 7, 7, 2.0, 0.10, 0.90},
    RatioCase{"Hilbert level 9 at ratio 1.5", 4, 9, 1.5, 0.30, 0.90},
    RatioCase{"Hilbert level 9 at ratio 2", 4, 9, 2.0, 0.30, 0.90}),
    [](const testing::TestParamInfo<RatioCase>& info) { return wordsAsName(info.param.what); });

// Whoever does not know the right button finds every command of the figure's
// menu in the menu bar: the same actions, so the same shortcuts and states.
// No title there takes the letter that Alt chooses a figure with.
TEST(WindowLayout, TheMenuBarHoldsEveryCommandOfTheFiguresMenu)
{
    ShownWindow w;
    const std::vector<QAction*> menu = sortedCommands(w.window.figureCanvas().actions());
    const std::vector<QAction*> bar = sortedCommands(w.window.menuBar().actions());
    EXPECT_GT(menu.size(), 15u);
    EXPECT_EQ(bar, menu);
    for (QAction* a : bar)
        EXPECT_FALSE(a->text().isEmpty());
    for (QAction* title : w.window.menuBar().actions())
        EXPECT_FALSE(title->text().contains(QLatin1Char('&'))) << title->text().toStdString();
}
