#include "window/numbers/box_grid_view.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace trevanos {

namespace {

const QColor kShade(255, 170, 0, 150);
const QColor kFigure(0, 0, 0);
const QColor kGrid(0, 90, 200);
// Grid lines closer than this many device pixels would hide the figure.
constexpr double kClosestLines = 4;

}  // namespace

BoxGridView::BoxGridView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(300, 300);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void BoxGridView::showBoxes(std::shared_ptr<const BoxMask> mask, int boxSize)
{
    const bool newMask = mask != mask_;
    mask_ = std::move(mask);
    boxSize_ = boxSize;
    shaded_ = boxesWithFigure(*mask_, boxSize_);
    if (newMask)
        drawFigure();
    update();
}

void BoxGridView::clear()
{
    mask_.reset();
    shaded_.clear();
    figure_ = QImage();
    update();
}

QRectF BoxGridView::square() const
{
    const double side = std::max(0, std::min(width(), height()) - 2);
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

// Each screen pixel shows whether its part of the mask holds the figure, at
// least one whole pixel wide: drawn smooth, or thinned to the screen, a
// 4096-pixel mask would leave its one-pixel lines a faint, broken grey. The
// pen widens them for a room to read.
void BoxGridView::drawFigure()
{
    figure_ = QImage();
    if (!mask_)
        return;
    const double device = square().width() * devicePixelRatioF();
    int cell = 1;
    while (cell < mask_->side() && mask_->side() / static_cast<double>(cell) > device)
        cell *= 2;
    const int cells = mask_->side() / cell;
    const std::vector<bool> set = coarseMask(*mask_, cell);
    const int reach = std::max(0, static_cast<int>(std::lround((pen_ - 1) / 2.0 * cells / std::max(1.0, device))));
    figure_ = QImage(cells, cells, QImage::Format_ARGB32_Premultiplied);
    figure_.fill(Qt::transparent);
    for (int x = 0; x < cells; ++x)
        for (int y = 0; y < cells; ++y)
            if (set[static_cast<std::size_t>(x) * static_cast<std::size_t>(cells) + static_cast<std::size_t>(y)])
                for (int dx = -reach; dx <= reach; ++dx)
                    for (int dy = -reach; dy <= reach; ++dy)
                        if (x + dx >= 0 && x + dx < cells && y + dy >= 0 && y + dy < cells)
                            figure_.setPixelColor(x + dx, y + dy, kFigure);
}

void BoxGridView::setPen(int devicePixels, bool overShade)
{
    pen_ = std::max(1, devicePixels);
    figureOverShade_ = overShade;
    drawFigure();
    update();
}

void BoxGridView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    drawFigure();
}

void BoxGridView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF area = square();
    p.fillRect(area, Qt::white);
    if (!mask_ || boxSize_ <= 0) {
        p.setPen(QColor(160, 160, 160));
        p.drawRect(area);
        return;
    }
    const double box = area.width() * boxSize_ / mask_->side();
    QPainterPath boxes;
    for (const BoxCell& c : shaded_)
        boxes.addRect(QRectF(area.left() + c.column * box, area.top() + c.row * box, box, box));
    // The shade over the figure: a box the figure fills shows it too. From
    // the back of a room the figure is read over the shade, black on orange.
    if (!figureOverShade_)
        p.drawImage(area, figure_);
    p.fillPath(boxes, kShade);
    if (figureOverShade_)
        p.drawImage(area, figure_);
    const int cells = mask_->side() / boxSize_;
    if (box * devicePixelRatioF() >= kClosestLines) {
        p.setPen(QPen(kGrid, 0));
        for (int i = 0; i <= cells; ++i) {
            const double at = i * box;
            p.drawLine(QPointF(area.left() + at, area.top()), QPointF(area.left() + at, area.bottom()));
            p.drawLine(QPointF(area.left(), area.top() + at), QPointF(area.right(), area.top() + at));
        }
    } else {
        p.setPen(QPen(kGrid, 0));
        p.drawRect(area);
    }
}

}  // namespace trevanos
