#pragma once

#include <QAction>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "fractal/fractal.h"
#include "window/files/figure_dialogs.h"

namespace trevanos {

class CanvasWidget;

// "Guardar imagen…", "Copiar" and "Imprimir…": the fractal on the canvas saved
// as a PNG, SVG or PDF, put on the clipboard as an image, or printed on one
// page, for a built-in figure and a pupil's generator alike. They live in the
// canvas's context menu and answer Ctrl+S, Ctrl+C and Ctrl+P anywhere in its
// window. What the canvas shows says what to draw, drawn again at the
// picture's own scale, also when zoomed; nothing is taken from the screen's
// pixels but a zoomed view at the screen's scale. Saving and printing offer
// one name, "curva-dragon-nivel-10" with .png or .pdf, in the folder the last
// file went to, kept in the program's settings from one run to the next.
class FigureActions : public QObject {
    Q_OBJECT

public:
    // shown is what the canvas shows now: the fractal, its level and whether
    // the level before is shown, or nothing before a figure is drawn.
    FigureActions(CanvasWidget& canvas, std::function<ShownFractal()> shown);
    ~FigureActions() override;

    QAction* saveAction() { return &save_; }
    QAction* copyAction() { return &copy_; }
    QAction* printAction() { return &print_; }

    // Enables the commands once the canvas has shown a figure.
    void follow();
    // The commands' names in the language spoken now.
    void retranslate();
    // The questions every save of the window asks, the animation's and the
    // worksheet's too; tests put answers of their own here.
    void setDialogs(std::unique_ptr<FigureDialogs> dialogs) { dialogs_ = std::move(dialogs); }
    FigureDialogs& dialogs() const { return *dialogs_; }
    // The picture a PNG or the clipboard gets: size 0 as on the screen (the
    // screen's device pixels, 1 at the design size on an ordinary screen), or
    // 1, 2 or 4 times the design's size; a zoomed canvas gives its view.
    QImage picture(int size) const;

public:
    void saveImage();
    void copyImage();
    void printFigure();

private:
    CanvasWidget& canvas_;
    std::function<ShownFractal()> shown_;
    std::unique_ptr<FigureDialogs> dialogs_;
    QAction save_;
    QAction copy_;
    QAction print_;
};

}  // namespace trevanos
