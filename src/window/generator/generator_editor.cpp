/*
 * Draws the generator and passes each mouse, key and menu edit to its EditorModel. The model
 * decides what the edit does and answers with a Reaction, which react turns into a repaint and the
 * changed and refused signals. The widget keeps the model told of its size on every resize, and
 * converts between widget coordinates and the model's places through placeOf and pointAt. Painting
 * goes in layers: lattice, faint next level, segments, their mark circles, then the points.
 */
#include "window/generator/generator_editor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "export/generator_words.h"
#include "generator/generator_curve.h"

namespace trevanos {

namespace {

// The mark colours are also written out in hex in the window's legend, so a change here belongs
// there too.
const QColor kReplaced(0, 70, 190);
const QColor kKept(120, 120, 120);
const QColor kMirrored(220, 110, 0);

// Replace, and any other value, falls through to blue.
QColor markColour(Mark m)
{
    switch (m) {
    case Mark::Keep:
        return kKept;
    case Mark::Mirror:
        return kMirrored;
    case Mark::Replace:
        break;
    }
    return kReplaced;
}

QPointF toQt(Place p) { return {p.x, p.y}; }
Place fromQt(QPointF p) { return {p.x(), p.y()}; }

}  // namespace

GeneratorEditor::GeneratorEditor(QWidget* parent) : QWidget(parent)
{
    // Strong focus lets a click or Tab give the widget the keyboard, which Delete and Backspace
    // need.
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a button is held, so the model sees moves
    // only during drags.
    setMouseTracking(false);
    setMinimumSize(320, 240);
    // The model learns the size at once, before any resize event, so placeOf and pointAt work from
    // the start.
    model_.resize(width(), height());
}

// Every reaction repaints, even a refused one. changed is emitted before refused, so a slot on
// changed runs before the refusal arrives.
void GeneratorEditor::react(const Reaction& r)
{
    update();
    if (r.changed)
        emit changed();
    if (!r.refused.empty())
        emit refused(generatorWords(r.refused));
}

void GeneratorEditor::replace(const Generator& g) { react(model_.replace(g)); }
void GeneratorEditor::setLattice(Lattice lattice) { react(model_.setLattice(lattice)); }
void GeneratorEditor::setInitiator(Initiator initiator) { react(model_.setInitiator(initiator)); }
void GeneratorEditor::rename(const QString& name) { react(model_.rename(name.toStdString())); }
void GeneratorEditor::undo() { react(model_.undo()); }
void GeneratorEditor::redo() { react(model_.redo()); }

void GeneratorEditor::setScale(double scale)
{
    scale_ = scale;
    update();
}

void GeneratorEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    model_.resize(width(), height());
}

QPointF GeneratorEditor::placeOf(Point p) const { return toQt(model_.placeOf(p)); }
Point GeneratorEditor::pointAt(QPointF place) const { return model_.pointAt(fromQt(place)); }

void GeneratorEditor::addPoint(QPointF place) { react(model_.addPoint(fromQt(place))); }
void GeneratorEditor::cycleMark(int segment) { react(model_.cycleMark(segment)); }
void GeneratorEditor::deleteSelected() { react(model_.deleteSelected()); }

void GeneratorEditor::mousePressEvent(QMouseEvent* event)
{
    // Only the left and right buttons reach the model; other buttons do nothing.
    if (event->button() == Qt::RightButton)
        react(model_.press(fromQt(event->position()), Button::Secondary));
    else if (event->button() == Qt::LeftButton)
        react(model_.press(fromQt(event->position()), Button::Primary));
}

void GeneratorEditor::mouseMoveEvent(QMouseEvent* event) { react(model_.move(fromQt(event->position()))); }

// Only a left release is passed on to the model.
void GeneratorEditor::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        react(model_.release());
}

void GeneratorEditor::keyPressEvent(QKeyEvent* event)
{
    // Other keys go to QWidget, which lets them propagate to the parent and the window's
    // shortcuts.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        deleteSelected();
    else
        QWidget::keyPressEvent(event);
}

void GeneratorEditor::paintLattice(QPainter& painter) const
{
    // A wide round-capped pen makes each point a dot 2.5 pixels across at scale 1, growing with
    // the form.
    painter.setPen(QPen(QColor(170, 170, 170), 2.5 * scale_, Qt::SolidLine, Qt::RoundCap));
    for (const Point& p : model_.latticeDots())
        painter.drawPoint(placeOf(p));
}

// The generator laid onto each of its own replaced segments, as level 2 of a
// segment shows it: where a mirrored copy turns, and what kept ones keep.
void GeneratorEditor::paintNextLevel(QPainter& painter) const
{
    // This is a copy, so setting its initiator to a segment leaves the model's generator as it is.
    Generator onSegment = model_.generator();
    onSegment.initiator = Initiator::Segment;
    QPainterPath path;
    // Each piece is its own subpath, moveTo then lineTo, so no line joins one piece to the next.
    Curve(onSegment).walk(3, [&](Point a, Point b) {
        path.moveTo(placeOf(a));
        path.lineTo(placeOf(b));
    });
    painter.setPen(QPen(QColor(255, 170, 170), 1.5 * scale_));
    painter.drawPath(path);
}

void GeneratorEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLattice(painter);
    paintNextLevel(painter);

    const Generator& g = model_.generator();
    const std::vector<Point> all = g.points();
    // A generator of n points has n - 1 segments, and marks[i] belongs to the segment from point i
    // to i + 1.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        const Mark m = g.marks[i];
        // Kept segments are also dashed, so their mark shows without the colour.
        painter.setPen(QPen(markColour(m), 3 * scale_, m == Mark::Keep ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(placeOf(all[i]), placeOf(all[i + 1]));
    }
    // The middle circles are drawn after all segments, so no segment crosses one.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        const QPointF middle = (placeOf(all[i]) + placeOf(all[i + 1])) / 2;
        painter.setPen(QPen(markColour(g.marks[i]), 2 * scale_));
        painter.setBrush(Qt::white);
        painter.drawEllipse(middle, 5 * scale_, 5 * scale_);
    }
    painter.setPen(QPen(Qt::black, 1.5 * scale_));
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The two ends are drawn as black squares, and the inner points as circles.
        const bool end = i == 0 || i + 1 == all.size();
        const QPointF at = placeOf(all[i]);
        if (end) {
            painter.setBrush(Qt::black);
            painter.drawRect(QRectF(at - QPointF(5, 5) * scale_, QSizeF(10, 10) * scale_));
        } else {
            // selectedPoint counts inner points from 0, so all[i] is selected when i - 1 equals
            // it. With points 0 to 3, selectedPoint 1 lights all[2]; -1 would match only all[0],
            // which is an end and drawn as a square, so nothing lights.
            painter.setBrush(static_cast<int>(i) - 1 == model_.selectedPoint() ? QColor(255, 200, 0) : QColor(Qt::white));
            painter.drawEllipse(at, 6 * scale_, 6 * scale_);
        }
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The focus frame is inset one pixel on the right and bottom so it lies inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace trevanos
