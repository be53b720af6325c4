// The page's figure canvas zoomed and moved by the window's own rules: one
// CanvasView, its area the canvas's device pixels, its form factor the
// device pixels per pixel of the design.

#include <emscripten.h>

#include "logic/canvas_view.h"
#include "page_shown.h"

using namespace trevanos;

CanvasView& trevanos::pageView()
{
    static CanvasView v;
    return v;
}

namespace {

CanvasView& view() { return pageView(); }

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void mvViewArea(double width, double height, double fit) { view().setArea(width, height, fit); }
// About the device pixel (x, y), as the wheel, Ctrl++ and two fingers do.
EMSCRIPTEN_KEEPALIVE void mvViewZoomBy(double times, double x, double y) { view().zoomBy(times, {x, y}); }
EMSCRIPTEN_KEEPALIVE void mvViewPan(double dx, double dy) { view().pan({dx, dy}); }
EMSCRIPTEN_KEEPALIVE void mvViewReset() { view().reset(); }
EMSCRIPTEN_KEEPALIVE double mvViewZoom() { return view().zoom(); }
EMSCRIPTEN_KEEPALIVE double mvViewShownZoom() { return shownZoom(view().zoom()); }
// Device pixels per twip pixel, zoom included, and the twip at the top left.
EMSCRIPTEN_KEEPALIVE double mvViewScale() { return view().magnification(); }
EMSCRIPTEN_KEEPALIVE double mvViewX() { return view().origin().x; }
EMSCRIPTEN_KEEPALIVE double mvViewY() { return view().origin().y; }

}  // extern "C"
