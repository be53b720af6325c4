/*
 * Paints the game's board from its model. refit() builds a raster picture sized to the widget, and
 * follow() plots the game's dots into it and wraps its pixels in an image. paintEvent draws that
 * image under the polygon, the last move and the numbered targets. Every resize refits, so the
 * picture's frame matches the widget. Dragging a corner only emits its place in game units on each
 * move and a signal on release; the board changes no setup and waits for follow() or refit() from
 * its owner.
 */
#include "window/chaos/chaos_board.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "fractal/copy_colours.h"

namespace trevanos {

namespace {

// A target's colour from the shared copy palette, so its points and its disc match.
QColor colourOf(int target) { return QColor(copyColour(target).r, copyColour(target).g, copyColour(target).b); }

}  // namespace

ChaosBoard::ChaosBoard(ChaosGame& game, QWidget* parent) : QWidget(parent), game_(game)
{
    setMinimumSize(320, 320);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
}

// The size of the marks and numbers, grown with the board.
double ChaosBoard::unit() const { return std::max(1.0, std::min(width(), height()) / 500.0); }

void ChaosBoard::refit()
{
    const ChaosFrame frame(width(), height(), game_.framed());
    // Points of two pixels and more on a large board, so that a class sees them.
    const int dot = std::max(1, static_cast<int>(std::lround(std::min(width(), height()) / 400.0)));
    // A new picture starts empty, so the follow() right after plots every dot the game holds and
    // keeps whether the last move was shown.
    picture_ = std::make_unique<ChaosPicture>(frame, kWhite, dot);
    follow(showMove_);
}

void ChaosBoard::follow(bool showMove)
{
    showMove_ = showMove;
    if (!picture_)
        return;
    picture_->follow(game_.dots(), kCopyColours);
    // A QImage built on an existing buffer reads it without copying, so image_ shows picture_'s
    // pixels directly and is made again after each follow and each refit.
    image_ = QImage(reinterpret_cast<const uchar*>(picture_->pixels().data()), picture_->frame().width(),
                    picture_->frame().height(), QImage::Format_RGB32);
    update();
}

QPointF ChaosBoard::placeOf(ChaosPoint p) const
{
    // Before the first refit there is no picture, so the frame is worked out from the widget's
    // size the same way refit() makes it.
    const ChaosFrame frame = picture_ ? picture_->frame() : ChaosFrame(width(), height(), game_.framed());
    const ChaosPoint q = frame.toPixels(p);
    return {q.x, q.y};
}

void ChaosBoard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    refit();
}

void ChaosBoard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!picture_)
        return;
    painter.drawImage(0, 0, image_);
    painter.setRenderHint(QPainter::Antialiasing);
    const ChaosFrame& frame = picture_->frame();
    const auto at = [&frame](ChaosPoint p) {
        const ChaosPoint q = frame.toPixels(p);
        return QPointF(q.x, q.y);
    };
    const double u = unit();

    // The polygon, faint, so that the points stand out against it.
    QPolygonF polygon;
    for (const ChaosPoint& v : game_.setup().vertices)
        polygon << at(v);
    painter.setPen(QPen(QColor(160, 160, 160), u));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(polygon);

    const auto& move = game_.lastMove();
    if (showMove_ && move) {
        painter.setPen(QPen(Qt::black, 2 * u, Qt::DashLine));
        // The dashed line runs from the old point to the whole target, the solid one only to where
        // the point landed on that path.
        painter.drawLine(at(move->from), at(game_.targets()[static_cast<std::size_t>(move->target)]));
        painter.setPen(QPen(Qt::black, 3 * u));
        painter.drawLine(at(move->from), at(move->to));
        // The new point is a disc in the target's colour; the old one a smaller white ring.
        painter.setBrush(colourOf(move->target));
        painter.drawEllipse(at(move->to), 6 * u, 6 * u);
        painter.setBrush(Qt::white);
        painter.setPen(QPen(Qt::black, 1.5 * u));
        painter.drawEllipse(at(move->from), 4 * u, 4 * u);
    }

    // Each target a disc in its colour with the number the die gives it.
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(static_cast<int>(15 * u));
    painter.setFont(font);
    const double r = 13 * u;
    for (std::size_t k = 0; k < game_.targets().size(); ++k) {
        const QPointF c = at(game_.targets()[k]);
        const bool chosen = showMove_ && move && move->target == static_cast<int>(k);
        painter.setPen(QPen(Qt::black, (chosen ? 3.5 : 1.5) * u));
        painter.setBrush(colourOf(static_cast<int>(k)));
        painter.drawEllipse(c, r, r);
        const QColor fill = colourOf(static_cast<int>(k));
        // Lightness runs 0 to 255; above 140 the disc counts as light and takes a black number,
        // otherwise white.
        painter.setPen(fill.lightness() > 140 ? Qt::black : Qt::white);
        painter.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(k + 1));
    }
}

void ChaosBoard::mousePressEvent(QMouseEvent* event)
{
    if (!picture_ || event->button() != Qt::LeftButton)
        return;
    const QPointF p = event->position();
    // A corner within 16 units of the press starts a drag; a negative result leaves no drag. With
    // unit() = max(1, min side / 500), a 1000 × 800 board gives 1.6, so the reach is 25.6 pixels.
    dragged_ = vertexNear(picture_->frame(), game_.setup().vertices, {p.x(), p.y()}, 16 * unit());
    if (dragged_ >= 0)
        setCursor(Qt::ClosedHandCursor);
}

void ChaosBoard::mouseMoveEvent(QMouseEvent* event)
{
    if (!picture_)
        return;
    const QPointF p = event->position();
    if (dragged_ < 0) {
        const bool over = vertexNear(picture_->frame(), game_.setup().vertices, {p.x(), p.y()}, 16 * unit()) >= 0;
        setCursor(over ? Qt::OpenHandCursor : Qt::ArrowCursor);
        return;
    }
    // Kept on the board while the board keeps its scale, until the drop.
    const double x = std::clamp(p.x(), 0.0, static_cast<double>(width()));
    const double y = std::clamp(p.y(), 0.0, static_cast<double>(height()));
    // Only the signal: the owner changes the setup, and the board is fitted again on the drop.
    emit vertexMoved(dragged_, picture_->frame().fromPixels({x, y}));
}

void ChaosBoard::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragged_ < 0 || event->button() != Qt::LeftButton)
        return;
    // Only a left release after a drag gets past the check; dragged_ back at -1 then sends later
    // moves to the hover branch.
    dragged_ = -1;
    setCursor(Qt::OpenHandCursor);
    emit vertexDropped();
}

}  // namespace trevanos
