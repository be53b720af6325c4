/*
 * Turns on the copies view with Ctrl+K and the level strip with Ctrl+L, both looked up by shortcut
 * in the menu bar. It then counts the palette colours in the pixmap of the label the window opens.
 * It checks that the figure canvas never changes, and that the label is removed once both views
 * are off.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <set>

#include "fractal/copy_colours.h"
#include "window/canvas/canvas_widget.h"
#include "window/window_menu_bar.h"
#include "window_fixture.h"
#include "support/by_code.h"

using namespace trevanos;
using namespace trevanos::test;

namespace {

// The menu bar's command with that shortcut.
QAction* commandWith(MainWindow& window, const QKeySequence& keys)
{
    // Searches every top-level menu and returns the first action with that shortcut, or null if
    // there is none.
    for (QAction* title : window.menuBar().actions())
        if (title->menu())
            for (QAction* a : title->menu()->actions())
                if (a->shortcut() == keys)
                    return a;
    return nullptr;
}

// Counts distinct palette colours rather than pixels, so four colours found means four differently
// coloured copies are visible.
std::set<QRgb> copyColoursIn(const QImage& image)
{
    std::set<QRgb> palette;
    for (const Rgb c : kCopyColours)
        palette.insert(qRgb(c.r, c.g, c.b));
    std::set<QRgb> found;
    // Converting to RGB32 makes pixel() return opaque values that compare equal to the qRgb
    // palette entries.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (palette.count(rgb.pixel(x, y)))
                found.insert(rgb.pixel(x, y));
    return found;
}

}  // namespace

// The copies and the strip open beside the form and follow the level; the
// canvas keeps its pixels whatever they show.
TEST(WindowCopies, CopiesAndStripBesideACanvasThatKeepsItsLook)
{
    ShownWindow w;
    w.window.optionButton(byCode(0))->click();
    w.window.findChild<QPushButton*>(QStringLiteral("aumentar"))->click();
    w.window.findChild<QPushButton*>(QStringLiteral("aumentar"))->click();
    // The copy keeps the snapshot apart from the canvas's live buffer.
    const QImage canvas = w.window.figureCanvas().image().copy();

    QAction* copies = commandWith(w.window, QKeySequence(Qt::CTRL | Qt::Key_K));
    QAction* strip = commandWith(w.window, QKeySequence(Qt::CTRL | Qt::Key_L));
    // Both actions are required before triggering, because a missing shortcut would give a null
    // pointer.
    ASSERT_TRUE(copies && strip);
    copies->trigger();
    auto* view = w.window.findChild<QLabel*>(QStringLiteral("levelsView"));
    ASSERT_TRUE(view && view->isVisible());
    EXPECT_EQ(copyColoursIn(view->pixmap().toImage()).size(), 4u) << "the snowflake's four copies";
    EXPECT_EQ(w.window.figureCanvas().image(), canvas);

    w.window.findChild<QPushButton*>(QStringLiteral("aumentar"))->click();
    EXPECT_EQ(copyColoursIn(view->pixmap().toImage()).size(), 4u) << "level 4 too";

    strip->trigger();
    const QImage levels = view->pixmap().toImage();
    EXPECT_GT(levels.width(), 3 * levels.height()) << "four levels side by side";

    copies->trigger();
    strip->trigger();
    // Pending deferred deletions run first, so a label scheduled for deletion is gone before
    // findChild looks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w.window.findChild<QLabel*>(QStringLiteral("levelsView"))) << "both off, the window goes";
    // With both views off, none of the copy colours are left on the canvas.
    EXPECT_EQ(copyColoursIn(w.window.figureCanvas().image()).size(), 0u);
}
