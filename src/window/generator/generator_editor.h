#pragma once

#include <QPointF>
#include <QRectF>
#include <QWidget>

#include "generator/editor_model.h"

namespace trevanos {

// The generator drawn large on its lattice, from (0,0) to (1,0), for a pupil
// to change with the mouse: a click adds a point (into the segment under the
// pointer, or else before the right end), a point is dragged to move it, a
// right click on a point takes it away, and a click on the dot in the middle
// of a segment changes its mark (replaced, kept, mirrored). Faint under it,
// the generator laid on each replaced segment shows the next level. What a
// click does is the model's, shared with the page; the widget draws it.
class GeneratorEditor : public QWidget {
    Q_OBJECT

public:
    explicit GeneratorEditor(QWidget* parent = nullptr);

    const Generator& generator() const { return model_.generator(); }
    const EditorModel& model() const { return model_; }
    // A generator from elsewhere (a preset, a file) that can be undone.
    void replace(const Generator& g);
    void setLattice(Lattice lattice);
    void setInitiator(Initiator initiator);
    // The pupil's name for the fractal.
    void rename(const QString& name);
    void undo();
    void redo();
    void forgetChanges() { model_.forgetChanges(); }

    // Where a point of the generator shows on the widget, and back.
    QPointF placeOf(Point p) const;
    Point pointAt(QPointF place) const;
    int selectedPoint() const { return model_.selectedPoint(); }

    // The edits the mouse makes, for the keyboard and tests alike.
    void addPoint(QPointF place);
    void cycleMark(int segment);
    void deleteSelected();

    // The marks' and lines' widths, for a form grown this many times.
    void setScale(double scale);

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
    void react(const Reaction& r);
    void paintLattice(QPainter& painter) const;
    void paintNextLevel(QPainter& painter) const;

    EditorModel model_;
    double scale_ = 1.0;
};

}  // namespace trevanos
