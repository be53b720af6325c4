#pragma once

#include <QAction>
#include <QObject>
#include <functional>
#include <memory>

class QWidget;

namespace trevanos {

class FigureDialogs;
class MeasuresWindow;
class WindowLogic;

// "Medidas" (Ctrl+M) and "Hoja de trabajo…" in the canvas's context menu: the
// measures window of the figure on the canvas, following its level, and a
// worksheet of it saved as a PDF.
class MeasureActions : public QObject {
    Q_OBJECT

public:
    // dialogs: the window's questions, which the worksheet asks.
    MeasureActions(QWidget& canvas, const WindowLogic& logic, std::function<FigureDialogs&()> dialogs);
    ~MeasureActions() override;

    QAction* measuresAction() { return &measures_; }
    QAction* worksheetAction() { return &worksheet_; }
    // The window, once it has been opened.
    MeasuresWindow* window() const { return window_.get(); }

    // Enables the commands once a figure is shown; the open window follows it.
    void follow();
    // The commands' names in the language spoken now.
    void retranslate();

public slots:
    void openMeasures();
    void makeWorksheet();

private:
    QWidget& canvas_;
    const WindowLogic& logic_;
    std::function<FigureDialogs&()> dialogs_;
    QAction measures_;
    QAction worksheet_;
    std::unique_ptr<MeasuresWindow> window_;
};

}  // namespace trevanos
