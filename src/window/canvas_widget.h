#pragma once

#include <QFrame>
#include <memory>

#include "raster/raster_surface.h"

namespace trevanos {

// A picture box: a thin sunken border around a raster surface whose drawing
// coordinates start inside it. The surface is made at the screen's pixel ratio
// and keeps its pixels, so the canvas repaints its drawing whenever it is
// uncovered or the window restored.
class CanvasWidget : public QFrame {
public:
    // place is in logical pixels of the parent; scale is device pixels per logical pixel.
    CanvasWidget(QWidget* parent, const QRect& place, Rgb background, Rgb pen, double scale);

    RasterSurface& surface() { return *surface_; }
    const RasterSurface& surface() const { return *surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<RasterSurface> surface_;
};

}  // namespace trevanos
