#pragma once

#include <QPointF>
#include <QWidget>

#include "maps/maps_editor_model.h"

namespace trevanos {

// A pupil's set of maps drawn large: the unit square dashed, and each map as
// the parallelogram it goes to, in the map's colour, its side (1,0) drawn
// thicker than its side (0,1) so that a turn or a flip shows. Its corners are
// dragged, a map is dragged whole from inside, a right click or Delete takes
// the selected map away. What a press does is the model's; the widget draws.
class MapsEditor : public QWidget {
    Q_OBJECT

public:
    explicit MapsEditor(QWidget* parent = nullptr);

    const MapSet& maps() const { return model_.maps(); }
    const MapsEditorModel& model() const { return model_; }
    // A set from elsewhere (a preset, a file) that can be undone.
    void replace(const MapSet& set);
    void undo();
    void redo();
    void forgetChanges() { model_.forgetChanges(); }
    void select(int map);
    void addMap();
    void removeSelected();
    void setProbability(double p);
    void useAreaProbabilities();

    QPointF placeOf(Vec2 p) const;
    // The marks' and lines' widths, for a form grown this many times.
    void setScale(double scale);

    QSize sizeHint() const override { return {400, 400}; }

signals:
    // The set shown is another one.
    void changed();
    // The selected map is another one, or none.
    void selectionChanged();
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
    void react(const Reaction& r, int selectedBefore);

    MapsEditorModel model_;
    double scale_ = 1.0;
};

}  // namespace trevanos
