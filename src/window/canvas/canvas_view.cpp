/*
 * Keeps a canvas view's area, form factor, zoom and twip origin consistent. Each change first
 * notes the twip under a chosen place, then sets the origin so that twip stays there. Finally
 * keepInside clamps the origin so the view never shows beyond the canvas.
 */
#include "window/canvas/canvas_view.h"

#include <algorithm>

#include "canvas/twips.h"

namespace trevanos {

void CanvasView::setArea(QSizeF logical, double formFactor)
{
    const QPointF middle = twipAt(centre());
    area_ = logical;
    factor_ = formFactor;
    // The twip that was at the old centre lands at the new centre, even when the factor changes.
    origin_ = middle - centre() * (kTwipsPerPixel / magnification());
    keepInside();
}

QPointF CanvasView::twipAt(QPointF place) const { return origin_ + place * (kTwipsPerPixel / magnification()); }

void CanvasView::zoomAbout(double z, QPointF place)
{
    const QPointF held = twipAt(place);
    // Zoom is clamped before the origin is worked out, so the held twip stays put even at the
    // limits.
    zoom_ = std::clamp(z, 1.0, kMaxZoom);
    origin_ = held - place * (kTwipsPerPixel / magnification());
    keepInside();
}

void CanvasView::pan(QPointF by)
{
    origin_ -= by * (kTwipsPerPixel / magnification());
    keepInside();
}

void CanvasView::reset()
{
    zoom_ = 1.0;
    origin_ = {0, 0};
}

// The canvas is what the area shows at zoom 1; a zoomed view shows a part of it.
void CanvasView::keepInside()
{
    // The spare room is the area in twips at zoom 1, times (1 − 1/zoom). If the area spans W
    // twips, zoom 2 leaves W/2 over, so the origin may run from 0 to W/2. At zoom 1 it is pinned
    // to 0.
    const double perLogical = kTwipsPerPixel / factor_;
    const double spareX = area_.width() * perLogical * (1.0 - 1.0 / zoom_);
    const double spareY = area_.height() * perLogical * (1.0 - 1.0 / zoom_);
    origin_.setX(std::clamp(origin_.x(), 0.0, std::max(0.0, spareX)));
    origin_.setY(std::clamp(origin_.y(), 0.0, std::max(0.0, spareY)));
}

}  // namespace trevanos
