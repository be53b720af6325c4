#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

#include "fractal/copy_colours.h"
#include "projector_support.h"
#include "window/generator/generator_window.h"
#include "window/projector/projector_actions.h"
#include "window/projector/projector_view.h"
#include "window_classroom_support.h"

namespace trevanos::test {
namespace {

// The copies' colours in columns [left, right] of the picture, but those the
// figure draws in already (the frames' and grids' black).
std::set<QRgb> copyColoursIn(const QImage& image, const QImage& uncoloured, int left = 0, int right = -1)
{
    std::set<QRgb> palette;
    for (const Rgb c : kCopyColours)
        palette.insert(qRgb(c.r, c.g, c.b));
    std::set<QRgb> found;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    right = right < 0 ? rgb.width() - 1 : right;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = left; x <= right; ++x)
            if (palette.count(rgb.pixel(x, y)))
                found.insert(rgb.pixel(x, y));
    const QImage before = uncoloured.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < before.height(); ++y)
        for (int x = left; x <= right; ++x)
            found.erase(before.pixel(x, y));
    return found;
}

// The pixels that are neither the background nor the words' ink, in columns [left, right).
long figurePixels(const QImage& image, Backdrop backdrop, int left, int right, int bottom)
{
    const Rgb back = coloursOf(backdrop).background;
    const QRgb b = qRgb(back.r, back.g, back.b);
    long n = 0;
    for (int y = 0; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) != (b & 0xFFFFFF) ? 1 : 0;
    return n;
}

// On the projector, C colours each copy of the level before in a colour of
// its own, as many colours as the level has copies, and L lays the levels
// side by side, each in its own part of the screen with figure in it and its
// label under it the size of the caption; Esc's second press leaves, and the
// canvas's own picture is back once both are off.
void expectCopiesAndStrip(ProjectorView& view, const ShownFractal& s)
{
    ASSERT_TRUE(s);
    const QSize screen(1920, 1080);
    view.resize(screen);
    const QImage plain = view.shown().convertToFormat(QImage::Format_RGB32);

    QTest::keyClick(&view, Qt::Key_C);
    ASSERT_TRUE(view.showsCopies());
    const QImage copies = view.shown().convertToFormat(QImage::Format_RGB32);
    const std::size_t expected = static_cast<std::size_t>(std::min<int>(s.fractal->copies(s.nivel), 8));
    EXPECT_EQ(copyColoursIn(copies, plain).size(), expected) << s.fractal->copies(s.nivel) << " copies";

    QTest::keyClick(&view, Qt::Key_L);
    ASSERT_TRUE(view.showsStrip());
    const QImage strip = view.shown().convertToFormat(QImage::Format_RGB32);
    QTest::keyClick(&view, Qt::Key_C);
    const QImage uncoloured = view.shown().convertToFormat(QImage::Format_RGB32);
    const int levels = std::min(4, s.fractal->highest());
    const std::vector<PixelRect> panels = stripPanels(screen.width(), screen.height(), levels, 1);
    for (int k = 0; k < levels; ++k) {
        const PixelRect& p = panels[static_cast<std::size_t>(k)];
        const PixelRect label = panelLabel(p);
        SCOPED_TRACE("level " + std::to_string(k + 1));
        EXPECT_GT(figurePixels(strip, view.backdrop(), p.left, p.left + p.width, label.top), 0);
        const int copiesThere = std::min(s.fractal->copies(k + 1), 8);
        EXPECT_EQ(copyColoursIn(strip, uncoloured, p.left, p.left + p.width - 1).size(), static_cast<std::size_t>(copiesThere));
        // The label: ink in its band, nowhere near the next level's.
        const Box ink = inkBox(strip.copy(label.left, label.top, label.width, label.height), backgroundOf(view.backdrop()));
        EXPECT_GE(ink.height(), 0.025 * screen.height()) << "the label stands as tall as the caption's letters";
    }
    QTest::keyClick(&view, Qt::Key_L);
    EXPECT_EQ(view.shown().convertToFormat(QImage::Format_RGB32), plain);
}

TEST(ProjectorLevels, TheEightFiguresShowTheirCopiesAndTheirStrip)
{
    for (int code = 0; code < 8; ++code) {
        ClassroomWindow w;
        w.pressAll({option(code), kPlus, kPlus});
        QTest::keyClick(&w.window.figureCanvas(), Qt::Key_F5);
        ProjectorView* view = w.window.projector().view();
        ASSERT_NE(view, nullptr);
        SCOPED_TRACE(view->caption().toStdString());
        expectCopiesAndStrip(*view, w.window.shownModel().shown());
        view->close();
    }
}

TEST(ProjectorLevels, APupilsGeneratorShowsItsCopiesAndItsStrip)
{
    GeneratorWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTest::keyClick(&window.canvas(), Qt::Key_F5);
    ProjectorView* view = window.projector().view();
    ASSERT_NE(view, nullptr);
    expectCopiesAndStrip(*view, window.shown());
    view->close();
}

}  // namespace
}  // namespace trevanos::test
