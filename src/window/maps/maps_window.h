#pragma once

#include <QAction>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "fractal/fractal.h"
#include "maps/map_set.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace trevanos {

class CanvasWidget;
class FigureActions;
class FigureDialogs;
class MapsEditor;
class MeasuresWindow;
class PointsView;
class ProjectorActions;
class ShownModel;

// "Haz tus mapas": a pupil's set of maps, each the parallelogram the unit
// square goes to, dragged on the editor; beside it the chance game's points
// for a seed ("Otra tirada" draws another), and the same maps applied level
// by level to the square, which the points fill as the levels close in on
// the set; under them the dimension and each map's share of the points
// against its chance. The levels are a fractal as the other kinds are: the
// figure's menu saves, copies, prints and projects them, Medidas measures and
// counts their boxes, and the worksheet takes them.
class MapsWindow : public QWidget {
    Q_OBJECT

public:
    explicit MapsWindow(QWidget* parent = nullptr);
    ~MapsWindow() override;

    // Opens a set of maps' file; one that is not is refused in one line, in
    // a message box, and nothing else changes. True when opened.
    bool openFile(const QString& path);
    bool saveFile(const QString& path);

    MapsEditor& editor() { return *editor_; }
    CanvasWidget& canvas() { return *canvas_; }
    PointsView& points() { return *points_; }
    int level() const { return level_; }
    int highest() const { return highest_; }
    void setLevel(int level);
    std::uint64_t seed() const;
    void setSeed(std::uint64_t seed);
    QString numbersText() const;
    // The box count on the points shown, beside the dimension.
    QString boxCountText() const;
    QComboBox* presetBox() const { return presets_; }
    QDoubleSpinBox* probabilityBox() const { return probability_; }
    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    FigureActions& figureActions() { return *actions_; }
    ProjectorActions& projector() { return *projector_; }
    QAction* worksheetAction() { return &worksheet_; }
    QAction* measuresAction() { return &measuresAction_; }
    MeasuresWindow* measuresWindow() const { return measures_.get(); }
    FigureDialogs& figureDialogs();
    void setFigureDialogs(std::unique_ptr<FigureDialogs> dialogs);
    // The levels at the level shown, as every picture of them is drawn.
    ShownFractal shown() const;
    double growth() const { return growth_; }

public slots:
    void askOpen();
    void askSave();
    void anotherSeed();
    void openMeasures();
    void makeWorksheet();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void grow();
    void growBy(double by);
    void mapsChanged();
    void selectionChanged();
    void redraw();
    void replot();
    void showNumbers();
    void choosePreset(int index);
    void retranslate();
    void followMeasures();
    const std::shared_ptr<const Fractal>& fractal();

    MapsEditor* editor_;
    QComboBox* presets_;
    QPushButton* open_;
    QPushButton* save_;
    QPushButton* add_;
    QPushButton* remove_;
    QLabel* probabilityLabel_;
    QDoubleSpinBox* probability_;
    QPushButton* byArea_;
    QLabel* presetsLabel_;
    QLabel* legend_;
    QLabel* status_;
    QLabel* pointsTitle_;
    QLabel* levelsTitle_;
    QLabel* caption_;
    QLabel* dimension_;
    QLabel* boxes_;
    QLabel* shares_;
    QLabel* seedLabel_;
    QSpinBox* seed_;
    QPushButton* another_;
    QLabel* levelView_;
    QPushButton* minus_;
    QPushButton* plus_;
    QPushButton* measuresButton_;
    PointsView* points_;
    CanvasWidget* canvas_;
    QWidget* holder_;
    QAction* undo_;
    QAction* redo_;
    QAction openAction_;
    QAction saveAction_;
    QAction measuresAction_;
    QAction worksheet_;
    std::unique_ptr<MeasuresWindow> measures_;
    std::shared_ptr<const Fractal> measured_;
    std::unique_ptr<ShownModel> shownModel_;
    std::unique_ptr<FigureActions> actions_;
    std::unique_ptr<ProjectorActions> projector_;
    std::vector<std::int64_t> counted_;  // the points each map placed
    double pointsSlope_ = 0;
    bool showPrevious_ = false;
    double growth_ = 0;
    int level_ = 1;
    int highest_ = 1;
};

}  // namespace trevanos
