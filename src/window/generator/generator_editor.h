#pragma once

#include <QPointF>
#include <QRectF>
#include <QUndoStack>
#include <QWidget>
#include <optional>

#include "generator/generator.h"
#include "generator/generator_edit.h"

namespace trevanos {

// The generator drawn large on its lattice, from (0,0) to (1,0), for a pupil
// to change with the mouse: a click adds a point (into the segment under the
// pointer, or else before the right end), a point is dragged to move it, a
// right click on a point takes it away, and a click on the dot in the middle
// of a segment changes its mark (replaced, kept, mirrored). Faint under it,
// the generator laid on each replaced segment shows the next level. Every
// change goes on an undo stack (Ctrl+Z, Ctrl+Shift+Z).
class GeneratorEditor : public QWidget {
    Q_OBJECT

public:
    explicit GeneratorEditor(QWidget* parent = nullptr);

    const Generator& generator() const { return generator_; }
    // A generator from elsewhere (a preset, a file) that can be undone.
    void replace(const Generator& g);
    QUndoStack& undoStack() { return undo_; }

    // Where a point of the generator shows on the widget, and back.
    QPointF placeOf(Point p) const;
    Point pointAt(QPointF place) const;
    int selectedPoint() const { return selected_; }

    // The edits the mouse makes, for the keyboard and tests alike.
    void addPoint(QPointF place);
    void cycleMark(int segment);
    void deleteSelected();

    QSize sizeHint() const override { return {420, 320}; }

signals:
    // The generator shown is another one.
    void changed();
    // An edit was refused: one line saying why.
    void refused(const QString& why);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class GeneratorChange;
    void display(const Generator& g);  // from the undo stack
    void commit(const Edited& edit);
    void fitView();
    int pointNear(QPointF place) const;   // an inner point's index, or -1
    int markNear(QPointF place) const;    // a segment's index, or -1
    int segmentNear(QPointF place) const;
    void paintLattice(QPainter& painter) const;
    void paintNextLevel(QPainter& painter) const;

    Generator generator_;
    QUndoStack undo_;
    QRectF world_;        // the part of the plane shown
    double scale_ = 1;    // pixels per unit
    QPointF origin_;      // where (0,0) shows
    int selected_ = -1;
    int dragged_ = -1;
    std::optional<Generator> dragStart_;
};

}  // namespace trevanos
