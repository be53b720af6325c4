/*
 * Keeps a canvas view's zoom and top-left twip consistent with the drawing area. Every change
 * first finds a twip that must stay put (the area's centre, a cursor's place, or a given middle),
 * then rebuilds the origin around it. keepInside then clamps that origin to the canvas. Twips per
 * area pixel are always kTwipsPerPixel divided by factor times zoom.
 */
#include "logic/canvas_view.h"

#include <algorithm>
#include <cmath>

#include "canvas/twips.h"

namespace trevanos {

void CanvasView::setArea(double width, double height, double formFactor)
{
    const ViewPoint middle = twipAt(centre());
    width_ = width;
    height_ = height;
    factor_ = formFactor;
    const double perPixel = kTwipsPerPixel / magnification();
    origin_ = {middle.x - width_ / 2 * perPixel, middle.y - height_ / 2 * perPixel};
    keepInside();
}

ViewPoint CanvasView::twipAt(ViewPoint place) const
{
    const double perPixel = kTwipsPerPixel / magnification();
    return {origin_.x + place.x * perPixel, origin_.y + place.y * perPixel};
}

void CanvasView::zoomAbout(double z, ViewPoint place)
{
    const ViewPoint held = twipAt(place);
    zoom_ = std::clamp(z, 1.0, kMaxZoom);
    const double perPixel = kTwipsPerPixel / magnification();
    origin_ = {held.x - place.x * perPixel, held.y - place.y * perPixel};
    keepInside();
}

void CanvasView::pan(ViewPoint by)
{
    const double perPixel = kTwipsPerPixel / magnification();
    origin_ = {origin_.x - by.x * perPixel, origin_.y - by.y * perPixel};
    keepInside();
}

void CanvasView::showAbout(double z, ViewPoint middle)
{
    zoom_ = std::clamp(z, 1.0, kMaxZoom);
    const double perPixel = kTwipsPerPixel / magnification();
    origin_ = {middle.x - width_ / 2 * perPixel, middle.y - height_ / 2 * perPixel};
    keepInside();
}

// Example: 3.46 shows as 3.5, 12.6 as 13.
double shownZoom(double zoom) { return zoom < 10.0 ? std::round(zoom * 10.0) / 10.0 : std::round(zoom); }

void CanvasView::reset()
{
    zoom_ = 1.0;
    origin_ = {0, 0};
}

// The canvas is what the area shows at zoom 1; a zoomed view shows a part of it.
void CanvasView::keepInside()
{
    // At zoom z only 1/z of the canvas shows, so the origin may go as far as the rest: for
    // example, width 800, factor 1 and zoom 4 allow 600 pixels' worth of twips.
    const double perPixel = kTwipsPerPixel / factor_;
    const double spareX = width_ * perPixel * (1.0 - 1.0 / zoom_);
    const double spareY = height_ * perPixel * (1.0 - 1.0 / zoom_);
    origin_.x = std::clamp(origin_.x, 0.0, std::max(0.0, spareX));
    origin_.y = std::clamp(origin_.y, 0.0, std::max(0.0, spareY));
}

}  // namespace trevanos
