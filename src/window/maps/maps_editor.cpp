/*
 * Turns mouse and key events into calls on the editor model, then passes each returned Reaction to
 * react. react repaints and emits changed, selectionChanged or refused, depending on the reaction
 * and on the selection held before the call. Each entry point reads the selection before calling
 * the model, because the model may change it during the call. paintEvent draws the unit square and
 * each map's parallelogram from the model's corners, with line widths and marks scaled by
 * setScale.
 */
#include "window/maps/maps_editor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include "export/generator_words.h"

namespace trevanos {

namespace {

// The model receives widget coordinates as they are; it learns the widget's size through resize.
QPointF toQt(Place p) { return {p.x, p.y}; }
Place fromQt(QPointF p) { return {p.x(), p.y()}; }

}  // namespace

MapsEditor::MapsEditor(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(300, 300);
    // The model maps between map coordinates and pixels using this size, and resizeEvent keeps it
    // current.
    model_.resize(width(), height());
}

// The selection before the call is compared with the one after to decide on selectionChanged, so
// callers must read it before the model call. Every reaction repaints, even an empty one.
void MapsEditor::react(const Reaction& r, int selectedBefore)
{
    update();
    if (r.changed)
        emit changed();
    if (model_.selected() != selectedBefore)
        emit selectionChanged();
    if (!r.refused.empty())
        emit refused(generatorWords(r.refused));
}

void MapsEditor::replace(const MapSet& set) { react(model_.replace(set), model_.selected()); }
void MapsEditor::undo()
{
    const int before = model_.selected();
    react(model_.undo(), before);
}
void MapsEditor::redo()
{
    const int before = model_.selected();
    react(model_.redo(), before);
}

void MapsEditor::select(int map)
{
    const int before = model_.selected();
    model_.select(map);
    // Selecting changes no maps, so an empty Reaction is passed and only selectionChanged can be
    // emitted, and only when the choice differs.
    react({}, before);
}

void MapsEditor::addMap()
{
    const int before = model_.selected();
    react(model_.addMap(), before);
}

void MapsEditor::removeSelected()
{
    const int before = model_.selected();
    react(model_.removeSelected(), before);
}

void MapsEditor::setProbability(double p)
{
    react(model_.setProbability(model_.selected(), p), model_.selected());
}

void MapsEditor::useAreaProbabilities() { react(model_.useAreaProbabilities(), model_.selected()); }

QPointF MapsEditor::placeOf(Vec2 p) const { return toQt(model_.placeOf(p)); }

void MapsEditor::setScale(double scale)
{
    scale_ = scale;
    update();
}

void MapsEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    model_.resize(width(), height());
}

void MapsEditor::mousePressEvent(QMouseEvent* event)
{
    const int before = model_.selected();
    // Only right and left presses reach the model, as Secondary and Primary; presses of any other
    // button are ignored.
    if (event->button() == Qt::RightButton)
        react(model_.press(fromQt(event->position()), Button::Secondary), before);
    else if (event->button() == Qt::LeftButton)
        react(model_.press(fromQt(event->position()), Button::Primary), before);
}

void MapsEditor::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking, Qt delivers moves only while a button is held, so each move belongs
    // to a drag.
    react(model_.move(fromQt(event->position())), model_.selected());
}

void MapsEditor::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left release is passed on to the model.
    if (event->button() == Qt::LeftButton)
        react(model_.release(), model_.selected());
}

void MapsEditor::keyPressEvent(QKeyEvent* event)
{
    // Delete and Backspace both remove the selected map. Other keys go on to QWidget, so shortcuts
    // and focus keys still work.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        removeSelected();
    else
        QWidget::keyPressEvent(event);
}

void MapsEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);

    // The unit square every map takes somewhere, its side (1,0) thicker.
    painter.setPen(QPen(QColor(150, 150, 150), 1.5 * scale_, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // The square's corners go through placeOf, the same mapping the maps use, so the square and
    // the parallelograms line up.
    painter.drawPolygon(QPolygonF({placeOf({0, 0}), placeOf({1, 0}), placeOf({1, 1}), placeOf({0, 1})}));
    painter.setPen(QPen(QColor(150, 150, 150), 4 * scale_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(placeOf({0, 0}), placeOf({1, 0}));

    const MapSet& set = model_.maps();
    QFont number = font();
    number.setBold(true);
    painter.setFont(number);
    for (int i = 0; i < static_cast<int>(set.maps.size()); ++i) {
        // Each map's colour comes from colourOf on its index, the same call the window uses for
        // its share lines.
        const Rgb rgb = colourOf(set, static_cast<std::size_t>(i));
        const QColor colour(rgb.r, rgb.g, rgb.b);
        const std::array<Vec2, 4> c = model_.cornersOf(i);
        const bool selected = i == model_.selected();
        QColor fill = colour;
        // The selected map gets a fill twice as opaque and an outline twice as thick, so it stands
        // out where maps overlap.
        fill.setAlpha(selected ? 90 : 45);
        painter.setBrush(fill);
        painter.setPen(QPen(colour, (selected ? 3 : 1.5) * scale_));
        painter.drawPolygon(QPolygonF({placeOf(c[0]), placeOf(c[1]), placeOf(c[2]), placeOf(c[3])}));
        painter.setPen(QPen(colour, 5 * scale_, Qt::SolidLine, Qt::FlatCap));
        // c[0] to c[1] is the image of the side (1,0), drawn thick like the square's own side.
        painter.drawLine(placeOf(c[0]), placeOf(c[1]));
        // Its number in the middle, as the numbers beside the points name it.
        const QPointF middle = (placeOf(c[0]) + placeOf(c[2])) / 2;
        painter.setPen(colour.darker(130));
        // The number sits in a 40 by 24 box centred there and grown with the scale. Maps are
        // numbered from 1.
        painter.drawText(QRectF(middle - QPointF(20, 12) * scale_, QSizeF(40, 24) * scale_), Qt::AlignCenter,
                         QString::number(i + 1));
        // The corners that are dragged: the origin filled, the side ends open.
        painter.setPen(QPen(Qt::black, 1.5 * scale_));
        painter.setBrush(colour);
        // No handle is drawn at c[2], the corner opposite the origin.
        painter.drawEllipse(placeOf(c[0]), 5.5 * scale_, 5.5 * scale_);
        painter.setBrush(selected ? QColor(255, 200, 0) : QColor(Qt::white));
        painter.drawEllipse(placeOf(c[1]), 5 * scale_, 5 * scale_);
        painter.drawEllipse(placeOf(c[3]), 5 * scale_, 5 * scale_);
    }
    // A dotted frame shows keyboard focus, because Delete and Backspace act only while this widget
    // has focus.
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace trevanos
