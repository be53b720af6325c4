#pragma once

#include <QFrame>
#include <QImage>
#include <QPoint>

#include "canvas/drawing.h"
#include "raster/canvas_surface.h"
#include "logic/canvas_view.h"

class QLabel;

namespace trevanos {

// A picture box: a thin sunken border around a drawing area. Everything drawn
// through surface() is rasterised at once for the screen and kept as calls;
// whenever the view changes (the window is resized, the screen's pixel ratio
// changes, the figure is zoomed or moved) the calls are drawn again at the
// new device resolution, so lines stay one device pixel wide and text sharp.
// What is drawn shows after update().
//
// A zoomable canvas zooms with the wheel about the pointer, moves with a drag
// and, focused, with the arrow keys; a small label says the zoom while it is
// not 1.
class CanvasWidget : public QFrame {
    Q_OBJECT

public:
    CanvasWidget(QWidget* parent, Rgb background, Rgb pen, const QFont& font, bool zoomable);

    Surface& surface() { return surface_; }
    const Drawing& drawing() const { return surface_.drawing(); }
    // A copy of the drawing area as shown, in device pixels, drawn again first
    // if the view has changed.
    QImage image();

    // Device pixels per logical pixel; 0, the default, follows the screen.
    void setPixelRatio(double ratio);
    // Device pixels per pixel of the design at zoom 1: the screen's ratio
    // times the form's factor, the scale the whole canvas is shown at.
    double deviceScale() const { return pixelRatio() * factor_; }
    // Puts the canvas at `geometry` in a form of `factor` logical pixels per
    // pixel of its design; the canvas point in the middle stays there.
    void place(const QRect& geometry, double factor);

    double zoom() const { return view_.zoom(); }
    const CanvasView& view() const { return view_; }
    void zoomBy(double times);  // about the centre
    void resetZoom();
    // A link's view: that zoom about that twip, kept within the canvas.
    void showAbout(double zoom, ViewPoint middle);

signals:
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    double pixelRatio() const;
    QSize devicePixels() const;
    std::unique_ptr<RasterSurface> makeView() const;
    void refresh();
    void viewChanged();
    void placeZoomLabel();

    // The view the surface draws on now.
    struct Shown {
        QSize pixels;
        double scale = 0;
        QPointF origin;
        bool operator==(const Shown&) const = default;
    };
    Shown wanted() const;

    Rgb background_;
    Rgb pen_;
    QFont font_;
    bool zoomable_;
    double ratio_ = 0.0;
    double factor_ = 1.0;
    CanvasView view_;
    Shown shown_;
    CanvasSurface surface_;
    QLabel* zoomLabel_ = nullptr;
    QPoint dragFrom_;
    bool dragging_ = false;
};

// The zoom as the canvas's label says it: "Zoom 4×", "Zoom 1,6×".
QString zoomCaption(double zoom);

}  // namespace trevanos
