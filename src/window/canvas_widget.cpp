#include "window/canvas_widget.h"

#include <QPainter>

#include "window/layout_table.h"

namespace trevanos {

CanvasWidget::CanvasWidget(QWidget* parent, const QRect& place, Rgb background, Rgb pen, double scale)
    : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setGeometry(place);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    const QRect inside = contentsRect();
    surface_ = std::make_unique<RasterSurface>(inside.width() * kTwipsPerPixel,
                                               inside.height() * kTwipsPerPixel, scale, background, pen);
}

// FIXME: moved to a screen of another pixel ratio, the canvas keeps the ratio it
// was made with and its pixels are stretched; a new surface would lose the drawing.
void CanvasWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QImage image = surface_->image();
    painter.drawImage(QRectF(contentsRect()), image, QRectF(image.rect()));
}

}  // namespace trevanos
