#pragma once

#include <QAction>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "window/figure_dialogs.h"

namespace trevanos {

class WindowLogic;

// "Guardar imagen…", "Copiar" and "Imprimir…": the figure on the canvas saved
// as a PNG, SVG or PDF, put on the clipboard as an image, or printed on one page.
// They live in the canvas's context menu and answer Ctrl+S, Ctrl+C and Ctrl+P
// anywhere in its window. The window logic's figure and level say what to
// draw; nothing is taken from the screen's pixels. Saving and printing offer
// one name, "curva-dragon-nivel-10" with .png or .pdf, in the folder the last
// file went to, kept in the program's settings from one run to the next.
class FigureActions : public QObject {
    Q_OBJECT

public:
    FigureActions(QWidget& canvas, const WindowLogic& logic);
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
    // The canvas's view while it is zoomed, at a scale in device pixels per
    // pixel of the design, or a null image at zoom 1: a zoomed view is saved
    // as a PNG and copied as the screen shows it.
    std::function<QImage(double scale)> viewShown;
    // The scale the canvas is shown at: a picture "as on the screen" has the
    // screen's device pixels, 1 at the design size on an ordinary screen.
    std::function<double()> screenScale;
    // The picture a PNG or the clipboard gets: size 0 as on the screen, or
    // 1, 2 or 4 times the design's size.
    QImage picture(int size) const;

public:
    void saveImage();
    void copyImage();
    void printFigure();

private:
    QWidget& canvas_;
    const WindowLogic& logic_;
    std::unique_ptr<FigureDialogs> dialogs_;
    QAction save_;
    QAction copy_;
    QAction print_;
};

}  // namespace trevanos
