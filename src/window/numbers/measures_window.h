#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "fractal/fractal.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class QTabWidget;

namespace trevanos {

class BoxCountLab;
class FigureDialogs;
class MeasureTableModel;
class MeasuresProjector;
class BoxLabProjector;

// "Medidas": the table of a fractal's levels and their limit, exact and as
// drawn, with the current level marked and a note on how each column grows;
// "Copiar tabla" puts it on the clipboard for a spreadsheet and "Guardar
// tabla…" saves it as a CSV file for one, both as a spreadsheet in the
// language spoken reads them. The measures as drawn are hidden until asked
// for, with a note on why they differ from the exact ones. F5 projects the
// table for the class, or the lab from its tab; the texts grow with the window. The second tab is
// the box-counting lab.
class MeasuresWindow : public QWidget {
    Q_OBJECT

public:
    // dialogs: the window's questions, which "Guardar tabla…" asks; without
    // them the table is only copied.
    explicit MeasuresWindow(QWidget* parent = nullptr, std::function<FigureDialogs&()> dialogs = {});

    // Shows the figure's table with that level marked; the lab follows the
    // figure and level once it is looked at.
    void follow(const Figure& figura, int nivel);
    // The same for any fractal: a pupil's generator too.
    void follow(std::shared_ptr<const Fractal> fractal, int nivel);

    QTableView* table() const { return table_; }
    MeasureTableModel* model() const { return model_; }
    QLabel* note() const { return note_; }
    QTabWidget* tabs() const { return tabs_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* saveButton() const { return save_; }
    QCheckBox* drawnSwitch() const { return drawn_; }
    QLabel* drawnNote() const { return drawnNote_; }
    QPushButton* projectButton() const { return project_; }
    MeasuresProjector* projector() const { return projector_; }
    BoxLabProjector* labProjector() const { return labProjector_; }
    BoxCountLab* lab() const { return lab_; }
    int markedRow() const;
    QString tableText() const;

public slots:
    void copyTable();
    void saveTable();
    void project();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fill();
    void mark(int nivel);
    void followLab();
    void retranslate();
    void showDrawn(bool drawn);
    void fitTexts();

    QTabWidget* tabs_;
    MeasureTableModel* model_;
    QTableView* table_;
    QLabel* note_;
    QPushButton* copy_;
    QPushButton* save_;
    QCheckBox* drawn_;
    QLabel* drawnNote_;
    QPushButton* project_;
    BoxCountLab* lab_;
    MeasuresProjector* projector_ = nullptr;
    BoxLabProjector* labProjector_ = nullptr;
    std::function<FigureDialogs&()> dialogs_;
    // The built-in figures, each measured once.
    std::map<FigureId, std::shared_ptr<const Fractal>> figures_;
    std::shared_ptr<const Fractal> fractal_;
    int nivel_ = 0;
};

}  // namespace trevanos
