#pragma once

#include <QAction>
#include <QFutureWatcher>
#include <QWidget>
#include <functional>
#include <memory>

#include "fractal/fractal.h"
#include "generator/generator.h"
#include "generator/generator_numbers.h"
#include "measure/box_count.h"
#include "window/generator/generator_presets.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace trevanos {

class CanvasWidget;
class ConstructionPlayer;
class FigureActions;
class FigureDialogs;
class GeneratorEditor;
class MeasuresWindow;
class ProjectorActions;
class ShareActions;
class ShownModel;
struct SharedState;

// "Haz tu fractal": the generator's editor, its figure at a level below it
// with "-" and "+", and its numbers beside it, all following every change at
// once. The figure's menu saves, copies and prints it as the built-in
// figures' does; "Abrir…" and "Guardar…" read and write the generator's file.
class GeneratorWindow : public QWidget {
    Q_OBJECT

public:
    explicit GeneratorWindow(QWidget* parent = nullptr);
    ~GeneratorWindow() override;

    // Opens a generator file; a file that is not one is refused in one line,
    // in a message box, and nothing else changes. True when opened.
    bool openFile(const QString& path);
    bool saveFile(const QString& path);

    GeneratorEditor& editor() { return *editor_; }
    // What the editor shows becomes where undoing stops, as after opening a file.
    void forgetChanges();
    CanvasWidget& canvas() { return *canvas_; }
    int level() const { return level_; }
    int highest() const { return highest_; }
    void setLevel(int level);
    const GeneratorNumbers& numbers() const { return numbers_; }
    QString numbersText() const;
    QString boxCountText() const;
    // Whether "Contar cajas" is still counting, on a worker thread.
    bool countingBoxes() const { return boxCounting_.isRunning(); }
    QComboBox* presetBox() const { return presets_; }
    // "Nombre": the pupil's name for the fractal, the examples' own translated.
    QLineEdit* nameBox() const { return name_; }
    QComboBox* initiatorBox() const { return initiator_; }
    QComboBox* latticeBox() const { return lattice_; }
    QSpinBox* divisionsBox() const { return divisions_; }
    QAction* undoAction() const { return undo_; }
    // "Guardar imagen…" (Ctrl+Mayús+S, Ctrl+S saving the generator), "Copiar"
    // and "Imprimir…", the program's window's own commands.
    FigureActions& figureActions() { return *actions_; }
    // The generator at the level shown, as every picture of it is drawn.
    ShownFractal shown() const;
    QAction* previousAction();
    ConstructionPlayer& player() { return *player_; }
    bool showsPrevious() const { return showPrevious_; }
    // "Proyectar" (F5) and the projector's pen and background.
    ProjectorActions& projector() { return *projector_; }
    QAction* worksheetAction() { return &worksheet_; }
    // The questions of the window's commands (pictures, the projector, the
    // worksheet, the generator's file).
    FigureDialogs& figureDialogs();
    void setFigureDialogs(std::unique_ptr<FigureDialogs> dialogs);
    // "Compartir…": the link of the pupil's generator as it is shown.
    ShareActions& share() { return *share_; }
    // A link's generator at its level, level before and zoom, as one change
    // to undo; a link to a built-in figure goes where setOpenShared says.
    void openShared(const SharedState& state);
    void setOpenShared(std::function<void(const SharedState&)> open) { openElsewhere_ = std::move(open); }
    QAction* measuresAction() { return &measuresAction_; }
    // "Medidas", once it has been opened.
    MeasuresWindow* measuresWindow() const { return measures_.get(); }

public slots:
    void askOpen();
    void askSave();
    void copyTable();
    void countBoxes();
    void openMeasures();
    void makeWorksheet();

    // How many times its first size the window is shown at: the preview,
    // the editor's marks and every text grow by it.
    double growth() const { return growth_; }
    QWidget* preview() const { return holder_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void grow();
    void growBy(double by);
    void generatorChanged();
    void redraw();
    void showNumbers();
    void choosePreset(int index);
    void retranslate();
    void fillChoices();
    void followMeasures();
    void showName();
    // The generator shown as a fractal: what Medidas, its lab, "Contar
    // cajas" and "Copiar tabla" ask, by the same code as for the figures.
    const std::shared_ptr<const Fractal>& fractal();
    void showBoxCount();

    std::vector<Preset> presetList_;
    GeneratorEditor* editor_;
    QComboBox* presets_;
    QComboBox* initiator_;
    QComboBox* lattice_;
    QSpinBox* divisions_;
    QPushButton* open_;
    QPushButton* save_;
    QLabel* presetsLabel_;
    QLabel* nameLabel_;
    QLineEdit* name_;
    QLabel* initiatorLabel_;
    QLabel* latticeLabel_;
    QLabel* legend_;
    QLabel* numbersView_;
    QLabel* status_;
    QLabel* levelView_;
    QPushButton* minus_;
    QPushButton* plus_;
    QPushButton* boxes_;
    QPushButton* table_;
    QPushButton* measuresButton_;
    CanvasWidget* canvas_;
    QAction* undo_;
    QAction* redo_;
    QAction openAction_;
    QAction saveAction_;
    QAction measuresAction_;
    QAction worksheet_;
    std::unique_ptr<MeasuresWindow> measures_;
    // The generator as Medidas shows it, counts and copies it, made again
    // after each change.
    std::shared_ptr<const Fractal> measured_;
    // "Ver la construcción" and "Guardar animación…", as the program's window has them.
    std::unique_ptr<ShownModel> shownModel_;
    QWidget* holder_ = nullptr;
    double growth_ = 0;  // none yet: the first grow() lays the form out
    std::unique_ptr<FigureActions> actions_;
    std::unique_ptr<ConstructionPlayer> player_;
    std::unique_ptr<ProjectorActions> projector_;
    std::unique_ptr<ShareActions> share_;
    std::function<void(const SharedState&)> openElsewhere_;
    bool showPrevious_ = false;
    GeneratorNumbers numbers_;
    QString boxCount_;
    // The count under way, of the generator as it was when it started: a
    // change meanwhile drops it.
    struct BoxCounted {
        BoxCountResult result;
        int nivel = 1;
        std::shared_ptr<const Fractal> fractal;
    };
    QFutureWatcher<BoxCounted> boxCounting_;
    int level_ = 1;
    int highest_ = 1;
};

}  // namespace trevanos
