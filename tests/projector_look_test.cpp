#include <QImage>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "animation/faint_surface.h"
#include "projector_reading.h"
#include "projector_support.h"
#include "window/generator/generator_window.h"
#include "window/projector/projector_actions.h"
#include "window/projector/projector_view.h"
#include "window_classroom_support.h"

namespace trevanos::test {
namespace {

void expectReadable(const Reading& r, QSize screen)
{
    const double lines = screen.height();
    EXPECT_GE(r.figure, 7.0);
    EXPECT_GE(r.before, 3.0);
    // Clearly fainter: the figure stands out twice as much against the background.
    EXPECT_GE(r.figure / r.before, 2.0) << r.figure << " against " << r.before;
    ASSERT_EQ(r.lines.size(), 3u) << "the caption and two lines of numbers";
    for (const int height : r.lines)
        EXPECT_GE(height / lines, 0.025) << height << " pixels";
    EXPECT_EQ(r.figureInBand, 0) << "figure pixels below row " << r.bandTop;
}

// The figures down the option column, each at level 3 against its level 2.
TEST(ProjectorLook, TheEightFiguresReadFromTheBackOfTheRoom)
{
    for (int code = 0; code < 8; ++code) {
        ClassroomWindow w;
        w.pressAll({option(code), kPlus, kPlus});
        QTest::keyClick(&w.window.figureCanvas(), Qt::Key_F5);
        ProjectorView* view = w.window.projector().view();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->pen(), PenChoice::Medium);
        ASSERT_EQ(view->backdrop(), Backdrop::Classroom);
        for (const Screen& screen : kScreens) {
            SCOPED_TRACE(view->caption().toStdString() + " on " + screen.name);
            const Reading r = readProjector(*view, screen.pixels, [&] { QTest::keyClick(view, Qt::Key_P); });
            // The tree and the carpet show what a level adds in a colour of its own, which reads
            // as well.
            expectReadable(r, screen.pixels);
        }
        view->close();
    }
}

TEST(ProjectorLook, APupilsGeneratorReadsAsTheFiguresDo)
{
    GeneratorWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTest::keyClick(&window.canvas(), Qt::Key_F5);
    ProjectorView* view = window.projector().view();
    ASSERT_NE(view, nullptr);
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(view->caption().toStdString() + " on " + screen.name);
        const Reading r = readProjector(*view, screen.pixels, [&] { QTest::keyClick(view, Qt::Key_P); });
        expectReadable(r, screen.pixels);
    }
    view->close();
}

// The window's canvas keeps a large figure as the figure and its level, not
// its strokes: a level changed in the window, with the projector open on a
// second screen, must still reach the projector.
TEST(ProjectorLook, FollowsALevelChangedInTheGeneratorsWindow)
{
    GeneratorWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    window.setLevel(window.highest());
    QTest::keyClick(&window.canvas(), Qt::Key_F5);
    ProjectorView* view = window.projector().view();
    ASSERT_NE(view, nullptr);
    const QImage top = view->shown(false);
    window.setLevel(window.highest() - 1);
    const QImage below = view->shown(false);
    EXPECT_NE(below, top);
    view->close();
    QTest::keyClick(&window.canvas(), Qt::Key_F5);
    ProjectorView* fresh = window.projector().view();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->shown(false), below);
    fresh->close();
}

} // namespace
} // namespace trevanos::test
