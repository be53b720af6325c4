#pragma once

#include <QAction>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "fractal/fractal.h"

namespace trevanos {

// "Colorear las copias" and "Tira de niveles": a window beside the form that
// shows the level on the canvas with each copy of the level before in a
// colour of its own, or levels 1 to 4 side by side (coloured too while the
// copies are). The canvas itself keeps its look.
class LevelsView : public QObject {
    Q_OBJECT

public:
    // shown is what the canvas shows now, or nothing before a figure is drawn.
    // The commands join the canvas's menu and answer their keys in its window.
    LevelsView(QWidget& canvas, std::function<ShownFractal()> shown);

    QAction* copiesAction() { return &copies_; }
    QAction* stripAction() { return &strip_; }
    // The window follows the canvas: called after every redraw.
    void follow();
    void retranslate();

    // The levels of the strip for a fractal: 1 to 4, or fewer where it has fewer.
    static std::vector<int> stripLevels(const Fractal& fractal);

private:
    void showWindow();
    void place();
    QSize frameExtra() const;
    void redraw();

    QWidget& canvas_;
    QAction separator_;
    std::function<ShownFractal()> shown_;
    QAction copies_;
    QAction strip_;
    QPointer<QLabel> view_;
};

}  // namespace trevanos
