#include <gtest/gtest.h>

#include <algorithm>

#include "logic/canvas_view.h"

using trevanos::CanvasView;
using trevanos::ViewPoint;

namespace {

// An area of 600 x 400 pixels at the form's factor 2: the whole canvas is
// 4500 x 3000 twips.
CanvasView view()
{
    CanvasView v;
    v.setArea(600, 400, 2);
    return v;
}

void expectNear(ViewPoint a, ViewPoint b, const char* what)
{
    EXPECT_NEAR(a.x, b.x, 1e-9) << what;
    EXPECT_NEAR(a.y, b.y, 1e-9) << what;
}

}  // namespace

// Each zoom keeps the twip under its place there, unless that would show
// beyond the canvas, where the view is pushed back inside.
TEST(CanvasView, ZoomKeepsThePlaceUnlessTheViewWouldLeaveTheCanvas)
{
    struct Case {
        const char* what;
        double times;
        ViewPoint place;
        ViewPoint origin;  // expected
    };
    const Case cases[] = {
        {"about the centre", 4, {300, 200}, {1687.5, 1125}},
        {"about the top left", 2, {0, 0}, {0, 0}},
        {"about the bottom right", 2, {600, 400}, {2250, 1500}},
        {"about a place in between", 3, {150, 100}, {750, 500}},
    };
    for (const Case& c : cases) {
        CanvasView v = view();
        const ViewPoint held = v.twipAt(c.place);
        v.zoomBy(c.times, c.place);
        EXPECT_DOUBLE_EQ(v.zoom(), c.times) << c.what;
        expectNear(v.origin(), c.origin, c.what);
        expectNear(v.twipAt(c.place), held, c.what);
    }
}

TEST(CanvasView, ZoomStaysWithinOneAndTheDeepest)
{
    CanvasView v = view();
    v.zoomBy(1000, {300, 200});
    EXPECT_EQ(v.zoom(), CanvasView::kMaxZoom);
    v.zoomBy(1e-6, {10, 10});
    EXPECT_EQ(v.zoom(), 1.0);
    expectNear(v.origin(), {0, 0}, "back at zoom 1 the whole canvas shows");
}

// A drag moves the drawing with the pointer, never past the canvas's edges;
// at zoom 1 nothing moves.
TEST(CanvasView, PanStopsAtTheCanvasEdges)
{
    CanvasView v = view();
    v.pan({100, 100});
    expectNear(v.origin(), {0, 0}, "unzoomed");
    v.zoomBy(2, {300, 200});
    v.pan({-60, 20});  // 3.75 twips a pixel at 2 x 2: 225 twips right, 75 up
    expectNear(v.origin(), {1125 + 225, 750 - 75}, "within the canvas");
    v.pan({-10000, -10000});
    expectNear(v.origin(), {2250, 1500}, "past the bottom right");
    v.pan({10000, 10000});
    expectNear(v.origin(), {0, 0}, "past the top left");
    v.reset();
    EXPECT_EQ(v.zoom(), 1.0);
    expectNear(v.origin(), {0, 0}, "reset");
}

// A larger area (a window made larger, a page laid out again) keeps the twip
// at its centre where the view allows it.
TEST(CanvasView, ANewAreaKeepsTheTwipAtTheCentre)
{
    CanvasView v = view();
    v.zoomBy(4, {200, 150});
    const ViewPoint middle = v.twipAt(v.centre());
    v.setArea(900, 600, 3);
    expectNear(v.twipAt(v.centre()), middle, "the same canvas, larger");
    EXPECT_EQ(v.zoom(), 4);
}

// A link's view shown on areas of other sizes: the same twip at the centre
// wherever the canvas allows, pushed inside where a smaller zoom would show
// beyond it.
TEST(CanvasView, AViewAboutATwipKeepsItAtTheCentre)
{
    struct Case {
        const char* what;
        double zoom;
        ViewPoint middle;
        ViewPoint shown;  // expected at the centre
    };
    const Case cases[] = {
        {"inside", 4, {1000, 700}, {1000, 700}},
        {"beyond the deepest zoom", 100, {1000, 700}, {1000, 700}},
        {"near the top left", 2, {100, 50}, {1125, 750}},
        {"near the bottom right", 2, {4490, 2990}, {3375, 2250}},
        {"whole", 1, {1000, 700}, {2250, 1500}},
    };
    for (const Case& c : cases) {
        for (const double width : {600.0, 1500.0}) {
            CanvasView v;
            v.setArea(width, width * 2 / 3, width / 300);  // the same canvas on a larger screen
            v.showAbout(c.zoom, c.middle);
            EXPECT_DOUBLE_EQ(v.zoom(), std::min(c.zoom, CanvasView::kMaxZoom)) << c.what;
            expectNear(v.middle(), c.shown, c.what);
        }
    }
}
