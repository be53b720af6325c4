#pragma once

#include "logic/view_steps.h"

namespace trevanos {

// A place on a canvas's drawing area, or a move across it, in the area's
// pixels; or a twip point of the canvas.
struct ViewPoint {
    double x = 0;
    double y = 0;
    bool operator==(const ViewPoint&) const = default;
};

// Which part of a canvas its widget (or the page's canvas) shows, and how
// large: the form's factor (the area's pixels per pixel of the design) times
// a zoom, and the twip point at the top left. At zoom 1 the whole canvas
// shows from (0, 0); zoomed, the view stays within the canvas. Places are
// the area's pixels from its top left.
// A zoom as its caption gives it: to a tenth below ten times, whole above.
double shownZoom(double zoom);

class CanvasView {
public:
    static constexpr double kMaxZoom = trevanos::kMaxZoom;
    static constexpr double kNotch = kZoomStep;  // one step of the wheel or of Ctrl++

    // The drawing area's size in its pixels, and the form's factor. The twip
    // point at the centre of the area stays where it is.
    void setArea(double width, double height, double formFactor);

    double zoom() const { return zoom_; }
    ViewPoint origin() const { return origin_; }
    // The area's pixels per pixel of the design, zoom included.
    double magnification() const { return factor_ * zoom_; }
    ViewPoint twipAt(ViewPoint place) const;

    // Zooms to z (kept within 1..kMaxZoom) keeping the twip under `place` there.
    void zoomAbout(double z, ViewPoint place);
    void zoomBy(double times, ViewPoint place) { zoomAbout(zoom_ * times, place); }
    ViewPoint centre() const { return {width_ / 2, height_ / 2}; }
    // Moves the drawing by `by` pixels of the area, as a drag does.
    void pan(ViewPoint by);
    void reset();

    // The twip at the area's centre; and a zoom z (kept within 1..kMaxZoom)
    // with a twip there, moved only as far as keeps the view within the
    // canvas: what a shared link carries from one screen to another of any size.
    ViewPoint middle() const { return twipAt(centre()); }
    void showAbout(double z, ViewPoint middle);

private:
    void keepInside();

    double width_ = 1;
    double height_ = 1;
    double factor_ = 1.0;
    double zoom_ = 1.0;
    ViewPoint origin_;
};

}  // namespace trevanos
