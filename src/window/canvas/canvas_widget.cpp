/*
 * Shows a figure's raster surface in a sunken frame, scaled and offset by a CanvasView. The view
 * holds the zoom and origin. refresh builds a new raster surface only when the device pixels,
 * scale or origin differ from those last shown. paintEvent draws that surface across the contents.
 * On a zoomable widget the wheel, drags and arrow keys change the view. The wheel and the zoom
 * calls go through viewChanged, which updates the zoom label, repaints and emits zoomChanged;
 * drags and arrow keys only repaint, because the zoom stays the same. The pixel ratio follows the
 * screen unless setPixelRatio sets one.
 */
#include "window/canvas/canvas_widget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <cmath>

#include "language/spoken_numbers.h"
#include "raster/qt_text.h"
#include "raster/raster_image.h"

namespace trevanos {

namespace {

// A wheel notch is 120 eighths of a degree; touchpads send smaller steps.
constexpr double kWheelNotch = 120.0;
// The arrow keys move a zoomed view by this share of its size.
constexpr double kArrowStep = 0.125;

// scale and origin map twips to device pixels. penScale is passed on its own, without the zoom, so
// wide pens keep their screen width.
std::unique_ptr<RasterSurface> rasterView(QSize pixels, double scale, QPointF origin, double penScale,
                                          Rgb background, Rgb pen, const QFont& font)
{
    auto view = std::make_unique<RasterSurface>(pixelSize(pixels), scale, viewOrigin(origin), background, pen, penScale);
    setFont(*view, font);
    return view;
}

}  // namespace

QString zoomCaption(double zoom)
{
    return QCoreApplication::translate("CanvasWidget", "Zoom %1×").arg(spokenSignificant(shownZoom(zoom), 3));
}

// Starts on a 1×1 surface; the first refresh replaces it at the real size. Only a zoomable widget
// gets a zoom label, hidden until the zoom leaves 1.
CanvasWidget::CanvasWidget(QWidget* parent, Rgb background, Rgb pen, const QFont& font, bool zoomable)
    : QFrame(parent),
      background_(background),
      pen_(pen),
      font_(font),
      zoomable_(zoomable),
      surface_(rasterView(QSize(1, 1), 1.0, {}, 1.0, background, pen, font), pen)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // paintEvent covers the whole contents with the image, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    if (zoomable_) {
        zoomLabel_ = new QLabel(this);
        zoomLabel_->setObjectName(QStringLiteral("zoom"));
        zoomLabel_->setAutoFillBackground(true);
        zoomLabel_->setMargin(2);
        zoomLabel_->hide();
    }
}

// A ratio of zero or less means the screen's own ratio is used.
double CanvasWidget::pixelRatio() const { return ratio_ > 0.0 ? ratio_ : devicePixelRatioF(); }

void CanvasWidget::setPixelRatio(double ratio)
{
    ratio_ = ratio;
    update();
}

void CanvasWidget::place(const QRect& geometry, double factor)
{
    factor_ = factor;
    setGeometry(geometry);
    view_.setArea(contentsRect().width(), contentsRect().height(), factor_);
    update();
}

// Rounds to whole device pixels, never below 1. For example, 301 logical pixels at ratio 1.5 gives
// 451.5, which rounds to 452.
QSize CanvasWidget::devicePixels() const
{
    const QSize logical = contentsRect().size();
    const double r = pixelRatio();
    return {std::max(1, static_cast<int>(std::lround(logical.width() * r))),
            std::max(1, static_cast<int>(std::lround(logical.height() * r)))};
}

CanvasWidget::Shown CanvasWidget::wanted() const
{
    return {devicePixels(), pixelRatio() * view_.magnification(), QPointF(view_.origin().x, view_.origin().y)};
}

// Wide pens keep their width on the screen at every zoom, as a map's roads do.
void CanvasWidget::refresh()
{
    const Shown w = wanted();
    // Every repaint calls refresh, so this check keeps the surface from being rebuilt when nothing
    // has changed.
    if (w == shown_)
        return;
    shown_ = w;
    surface_.show(rasterView(w.pixels, w.scale, w.origin, pixelRatio() * factor_, background_, pen_, font_));
}

QImage CanvasWidget::image()
{
    refresh();
    // copy() makes a deep copy, so the caller's image does not share pixels with the surface.
    return rasterImage(surface_.view()).copy();
}

// Moved to a screen of another pixel ratio, the widget is painted again and
// finds its view out of date, like any other change of view.
void CanvasWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    refresh();
    QPainter painter(this);
    const QImage shown = rasterImage(surface_.view());
    // The image has device pixels but is drawn into the logical contents rectangle. On a screen of
    // ratio r, each device pixel lands on one screen pixel.
    painter.drawImage(QRectF(contentsRect()), shown, QRectF(shown.rect()));
    // The focus mark is inset by one pixel inside the contents and is given the canvas background
    // to contrast with.
    if (hasFocus()) {
        QStyleOptionFocusRect mark;
        mark.initFrom(this);
        mark.rect = contentsRect().adjusted(1, 1, -1, -1);
        mark.backgroundColor = QColor(background_.r, background_.g, background_.b);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
    }
}

void CanvasWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    view_.setArea(contentsRect().width(), contentsRect().height(), factor_);
    placeZoomLabel();
}

// At the top right: the canvas's left strip lies outside the window.
void CanvasWidget::placeZoomLabel()
{
    if (!zoomLabel_)
        return;
    zoomLabel_->adjustSize();
    // Keeps the label 3 pixels from the right edge and 4 from the top.
    zoomLabel_->move(contentsRect().topRight() + QPoint(-zoomLabel_->width() - 3, 4));
}

// The zoom label says its words and its number in the language spoken.
void CanvasWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && zoomLabel_) {
        zoomLabel_->setText(zoomCaption(view_.zoom()));
        placeZoomLabel();
    }
}

void CanvasWidget::viewChanged()
{
    if (zoomLabel_) {
        zoomLabel_->setText(zoomCaption(view_.zoom()));
        placeZoomLabel();
        zoomLabel_->setVisible(view_.zoom() != 1.0);
    }
    update();
    emit zoomChanged(view_.zoom());
}

void CanvasWidget::zoomBy(double times)
{
    if (!zoomable_)
        return;
    view_.zoomBy(times, view_.centre());
    viewChanged();
}

void CanvasWidget::resetZoom()
{
    // At zoom 1 nothing changes, so no zoomChanged is emitted. Unlike zoomBy, this works even on a
    // widget that cannot zoom.
    if (view_.zoom() == 1.0)
        return;
    view_.reset();
    viewChanged();
}

void CanvasWidget::showAbout(double zoom, ViewPoint middle)
{
    if (!zoomable_)
        return;
    view_.showAbout(zoom, middle);
    viewChanged();
}

void CanvasWidget::wheelEvent(QWheelEvent* event)
{
    // An ignored event goes on to the parent. A purely horizontal scroll has y delta 0 and is
    // passed on the same way.
    if (!zoomable_ || event->angleDelta().y() == 0) {
        event->ignore();
        return;
    }
    // A delta of 240 is 2 notches and multiplies the zoom by kNotch². A touchpad's 30 is a quarter
    // notch and multiplies it by kNotch^0.25, so small steps add up to the same zoom as whole
    // notches.
    const double notches = event->angleDelta().y() / kWheelNotch;
    // Positions are made relative to the contents' top left, as the view expects.
    const QPointF place = event->position() - QPointF(contentsRect().topLeft());
    view_.zoomBy(std::pow(CanvasView::kNotch, notches), {place.x(), place.y()});
    viewChanged();
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    if (zoomable_ && event->button() == Qt::LeftButton) {
        dragging_ = true;
        dragFrom_ = event->position().toPoint();
        // The closed hand shows only when there is something to drag; at zoom 1 keepInside pins
        // the origin.
        if (view_.zoom() > 1.0)
            setCursor(Qt::ClosedHandCursor);
    }
    QFrame::mousePressEvent(event);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    const ViewPoint before = view_.origin();
    // Pans by the movement since the last event. dragFrom_ moves with the mouse so no movement is
    // counted twice.
    view_.pan({double(at.x() - dragFrom_.x()), double(at.y() - dragFrom_.y())});
    dragFrom_ = at;
    // Repaints only when clamping let the origin move.
    if (view_.origin() != before)
        update();
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragging_ && event->button() == Qt::LeftButton) {
        dragging_ = false;
        unsetCursor();
    }
    QFrame::mouseReleaseEvent(event);
}

void CanvasWidget::keyPressEvent(QKeyEvent* event)
{
    const QSizeF area(contentsRect().size());
    QPointF by;
    switch (event->key()) {
    // A positive x moves the drawing right, so the left arrow brings into view what lay to its
    // left, an eighth of the width at a time.
    case Qt::Key_Left:
        by = {area.width() * kArrowStep, 0};
        break;
    case Qt::Key_Right:
        by = {-area.width() * kArrowStep, 0};
        break;
    case Qt::Key_Up:
        by = {0, area.height() * kArrowStep};
        break;
    case Qt::Key_Down:
        by = {0, -area.height() * kArrowStep};
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    // A view that cannot zoom, or is at zoom 1, has nowhere to move, so the arrows go on to the
    // parent.
    if (!zoomable_ || view_.zoom() == 1.0) {
        event->ignore();
        return;
    }
    view_.pan({by.x(), by.y()});
    update();
}

}  // namespace trevanos
