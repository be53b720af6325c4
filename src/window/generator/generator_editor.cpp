#include "window/generator/generator_editor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QUndoCommand>
#include <algorithm>
#include <cmath>

#include "export/generator_words.h"
#include "generator/generator_curve.h"

namespace trevanos {

namespace {

constexpr double kGrab = 9;  // how near, in pixels, a click takes a point or a mark
const QColor kReplaced(0, 70, 190);
const QColor kKept(120, 120, 120);
const QColor kMirrored(220, 110, 0);

QColor markColour(Mark m)
{
    switch (m) {
    case Mark::Mantener:
        return kKept;
    case Mark::Reflejar:
        return kMirrored;
    case Mark::Sustituir:
        break;
    }
    return kReplaced;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

}  // namespace

// One change of the generator, whole: what it was and what it became.
class GeneratorChange : public QUndoCommand {
public:
    GeneratorChange(GeneratorEditor& editor, Generator before, Generator after)
        : editor_(editor), before_(std::move(before)), after_(std::move(after))
    {
    }
    void undo() override { editor_.display(before_); }
    void redo() override { editor_.display(after_); }

private:
    GeneratorEditor& editor_;
    Generator before_;
    Generator after_;
};

GeneratorEditor::GeneratorEditor(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setMinimumSize(320, 240);
    generator_.marcas = {Mark::Sustituir};
    fitView();
}

void GeneratorEditor::replace(const Generator& g)
{
    if (g == generator_)
        return;
    undo_.push(new GeneratorChange(*this, generator_, g));
}

void GeneratorEditor::display(const Generator& g)
{
    const bool framing = !(g.interiores == generator_.interiores && g.iniciador == generator_.iniciador);
    generator_ = g;
    if (selected_ >= static_cast<int>(generator_.interiores.size()))
        selected_ = -1;
    if (framing && dragged_ < 0)
        fitView();
    update();
    emit changed();
}

void GeneratorEditor::commit(const Edited& edit)
{
    if (!edit.generator) {
        if (!edit.why.empty())
            emit refused(generatorWords(edit.why));
        return;
    }
    replace(*edit.generator);
}

// The ends and some room around them, and every point, with the same scale
// across and up so that angles show true.
void GeneratorEditor::fitView()
{
    double left = -0.25, right = 1.25, bottom = -0.6, top = 0.75;
    for (const Point& p : generator_.interiores) {
        left = std::min(left, p.x - 0.15);
        right = std::max(right, p.x + 0.15);
        bottom = std::min(bottom, p.y - 0.15);
        top = std::max(top, p.y + 0.15);
    }
    world_ = QRectF(QPointF(left, bottom), QPointF(right, top));
    scale_ = std::min(width() / world_.width(), height() / world_.height());
    origin_ = QPointF((width() - scale_ * world_.width()) / 2 - scale_ * left,
                      (height() - scale_ * world_.height()) / 2 + scale_ * top);
}

void GeneratorEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitView();
}

QPointF GeneratorEditor::placeOf(Point p) const { return origin_ + QPointF(scale_ * p.x, -scale_ * p.y); }

Point GeneratorEditor::pointAt(QPointF place) const
{
    return {(place.x() - origin_.x()) / scale_, (origin_.y() - place.y()) / scale_};
}

int GeneratorEditor::pointNear(QPointF place) const
{
    int best = -1;
    double nearest = kGrab;
    for (std::size_t i = 0; i < generator_.interiores.size(); ++i) {
        const QPointF d = placeOf(generator_.interiores[i]) - place;
        if (const double r = std::hypot(d.x(), d.y()); r <= nearest) {
            nearest = r;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int GeneratorEditor::markNear(QPointF place) const
{
    const std::vector<Point> all = generator_.points();
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        const QPointF middle = (placeOf(all[i]) + placeOf(all[i + 1])) / 2;
        if (std::hypot(middle.x() - place.x(), middle.y() - place.y()) <= kGrab * 0.8)
            return static_cast<int>(i);
    }
    return -1;
}

int GeneratorEditor::segmentNear(QPointF place) const
{
    const std::vector<Point> all = generator_.points();
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
        if (distanceToSegment(place, placeOf(all[i]), placeOf(all[i + 1])) <= kGrab * 0.6)
            return static_cast<int>(i);
    return -1;
}

void GeneratorEditor::addPoint(QPointF place)
{
    const int inside = segmentNear(place);
    const int segment = inside >= 0 ? inside : generator_.segments() - 1;
    const Edited edit = insertPoint(generator_, segment, snapped(generator_.reticula, pointAt(place)));
    commit(edit);
    if (edit.generator)
        selected_ = segment;
}

void GeneratorEditor::cycleMark(int segment)
{
    if (segment < 0 || segment >= generator_.segments())
        return;
    const Mark next = nextMark(generator_.marcas[static_cast<std::size_t>(segment)]);
    replace(withMark(generator_, segment, next));
}

void GeneratorEditor::deleteSelected()
{
    if (selected_ < 0)
        return;
    const Edited edit = deletePoint(generator_, selected_);
    commit(edit);
    if (edit.generator)
        selected_ = -1;
}

void GeneratorEditor::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const int point = pointNear(at);
    if (event->button() == Qt::RightButton) {
        if (point >= 0) {
            selected_ = point;
            deleteSelected();
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (point >= 0) {
        selected_ = dragged_ = point;
        dragStart_ = generator_;
        update();
        return;
    }
    if (const int segment = markNear(at); segment >= 0) {
        cycleMark(segment);
        return;
    }
    addPoint(at);
}

// While a point is dragged the generator follows it from lattice point to
// lattice point, figure and numbers too; the undo stack gets one change when
// it is let go.
void GeneratorEditor::mouseMoveEvent(QMouseEvent* event)
{
    if (dragged_ < 0)
        return;
    const Point to = snapped(generator_.reticula, pointAt(event->position()));
    if (to == generator_.interiores[static_cast<std::size_t>(dragged_)])
        return;
    if (const Edited edit = movePoint(generator_, dragged_, to); edit.generator)
        display(*edit.generator);
}

void GeneratorEditor::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragged_ < 0 || event->button() != Qt::LeftButton)
        return;
    dragged_ = -1;
    if (dragStart_ && !(*dragStart_ == generator_)) {
        const Generator moved = generator_;
        generator_ = *dragStart_;
        replace(moved);
    }
    dragStart_.reset();
    fitView();
    update();
}

void GeneratorEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        deleteSelected();
    else
        QWidget::keyPressEvent(event);
}

void GeneratorEditor::paintLattice(QPainter& painter) const
{
    const Lattice& l = generator_.reticula;
    if (l.tipo == LatticeKind::Libre)
        return;
    const double step = 1.0 / l.divisiones;
    const double rise = l.tipo == LatticeKind::Triangular ? step * std::sqrt(3.0) / 2 : step;
    const int rows = static_cast<int>(std::ceil(world_.height() / rise)) + 2;
    const int columns = static_cast<int>(std::ceil(world_.width() / step)) + 2;
    if (rows * columns > 40000 || scale_ * step < 4)
        return;  // too fine to show: every pixel would be a point
    painter.setPen(QPen(QColor(170, 170, 170), 2.5, Qt::SolidLine, Qt::RoundCap));
    const int firstRow = static_cast<int>(std::floor(world_.top() / rise)) - 1;
    const int firstColumn = static_cast<int>(std::floor(world_.left() / step)) - 1;
    for (int r = firstRow; r < firstRow + rows; ++r) {
        const double shift = l.tipo == LatticeKind::Triangular && (r % 2 != 0) ? step / 2 : 0.0;
        for (int c = firstColumn; c < firstColumn + columns; ++c)
            painter.drawPoint(placeOf({c * step + shift, r * rise}));
    }
}

// The generator laid onto each of its own replaced segments, as level 2 of a
// segment shows it: where a mirrored copy turns, and what kept ones keep.
void GeneratorEditor::paintNextLevel(QPainter& painter) const
{
    Generator onSegment = generator_;
    onSegment.iniciador = Initiator::Segmento;
    QPainterPath path;
    Curve(onSegment).walk(3, [&](Point a, Point b) {
        path.moveTo(placeOf(a));
        path.lineTo(placeOf(b));
    });
    painter.setPen(QPen(QColor(255, 170, 170), 1.5));
    painter.drawPath(path);
}

void GeneratorEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLattice(painter);
    paintNextLevel(painter);

    const std::vector<Point> all = generator_.points();
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        const Mark m = generator_.marcas[i];
        painter.setPen(QPen(markColour(m), 3, m == Mark::Mantener ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(placeOf(all[i]), placeOf(all[i + 1]));
    }
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        const QPointF middle = (placeOf(all[i]) + placeOf(all[i + 1])) / 2;
        painter.setPen(QPen(markColour(generator_.marcas[i]), 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(middle, 5, 5);
    }
    painter.setPen(QPen(Qt::black, 1.5));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool end = i == 0 || i + 1 == all.size();
        const QPointF at = placeOf(all[i]);
        if (end) {
            painter.setBrush(Qt::black);
            painter.drawRect(QRectF(at - QPointF(5, 5), QSizeF(10, 10)));
        } else {
            painter.setBrush(static_cast<int>(i) - 1 == selected_ ? QColor(255, 200, 0) : QColor(Qt::white));
            painter.drawEllipse(at, 6, 6);
        }
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace trevanos
