/*
 * Plots the points of a set of maps into a QImage sized to the widget in device pixels, then
 * paints that picture centred on white. `show` stores the set, seed and count and replots only
 * when one of them changed or no picture exists. `resizeEvent` replots at the new size.
 * `paintEvent` only draws the stored picture, so painting never recomputes points.
 */
#include "window/maps/points_view.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "export/maps_points.h"
#include "maps/chaos_points.h"

namespace trevanos {

PointsView::PointsView(QWidget* parent) : QWidget(parent) { setMinimumSize(200, 200); }

void PointsView::show(const MapSet& set, std::uint64_t seed, std::size_t count)
{
    // A null picture is always replotted, even with the same inputs, so a call after an empty set
    // or a zero-sized widget tries again.
    if (set == set_ && seed == seed_ && count == count_ && !picture_.isNull())
        return;
    set_ = set;
    seed_ = seed;
    count_ = count;
    plot();
    update();
}

// The picture's longer side as long as the widget's shorter one, in device
// pixels, so that a point stays one pixel on any screen.
void PointsView::plot()
{
    if (set_.maps.empty() || width() <= 0 || height() <= 0) {
        picture_ = {};
        return;
    }
    // For example, a 300 × 200 widget at a device pixel ratio of 2 gives a side of 400 device
    // pixels.
    const int side = static_cast<int>(std::lround(std::min(width(), height()) * devicePixelRatioF()));
    // The side never goes below 16 pixels, however small the widget is.
    const PixelView view = pictureView(set_, std::max(side, 16));
    picture_ = QImage(view.width, view.height, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    plotPoints(picture_, set_, seed_, count_, view);
    // With the ratio set, `deviceIndependentSize` in `paintEvent` gives the picture's size back in
    // the widget's logical pixels.
    picture_.setDevicePixelRatio(devicePixelRatioF());
}

void PointsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    plot();
}

void PointsView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (picture_.isNull())
        return;
    const QSizeF shown = picture_.deviceIndependentSize();
    // The offsets are half the space left over in each direction, which centres the picture.
    painter.drawImage(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), picture_);
}

}  // namespace trevanos
