#pragma once

#include <QPointF>
#include <QSizeF>

#include "logic/view_steps.h"

namespace trevanos {

// Which part of a canvas its widget shows, and how large: the form's factor
// (the window's logical pixels per pixel of the design) times a zoom, and the
// twip point at the top left. At zoom 1 the whole canvas shows from (0, 0);
// zoomed, the view stays within the canvas. Places on the widget are logical
// pixels from the top left of the drawing area.
class CanvasView {
public:
    static constexpr double kMaxZoom = trevanos::kMaxZoom;
    static constexpr double kNotch = kZoomStep;  // one step of the wheel or of Ctrl++

    // The drawing area's size in logical pixels, and the form's factor. The
    // twip point at the centre of the area stays where it is.
    void setArea(QSizeF logical, double formFactor);

    double zoom() const { return zoom_; }
    QPointF origin() const { return origin_; }
    // Logical pixels per logical pixel of the design, zoom included.
    double magnification() const { return factor_ * zoom_; }
    QPointF twipAt(QPointF place) const;

    // Zooms to z (kept within 1..kMaxZoom) keeping the twip under `place` there.
    void zoomAbout(double z, QPointF place);
    void zoomBy(double times, QPointF place) { zoomAbout(zoom_ * times, place); }
    QPointF centre() const { return {area_.width() / 2, area_.height() / 2}; }
    // Moves the drawing by `by` logical pixels, as a drag does.
    void pan(QPointF by);
    void reset();

private:
    void keepInside();

    QSizeF area_{1, 1};
    double factor_ = 1.0;
    double zoom_ = 1.0;
    QPointF origin_{0, 0};
};

}  // namespace trevanos
