#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "fractal/fractal.h"
#include "logic/projector_frame.h"

class QWidget;

namespace trevanos {

class CanvasWidget;
class ConstructionPlayer;
class FigureDialogs;
class MainWindow;

// What the projector puts in front of a class: the program's window and its
// figure, or a pupil's generator in "Haz tu fractal". The projector draws the
// canvas's calls again, takes the fractal's words and extent from the fractal
// shown, and asks the window only for its numbers and the changes its keys make.
class ProjectedFigure {
public:
    virtual ~ProjectedFigure() = default;

    // The window the projector opens over and goes back to.
    virtual QWidget& window() = 0;
    virtual CanvasWidget& canvas() = 0;
    virtual ConstructionPlayer& player() = 0;
    virtual FigureDialogs& dialogs() = 0;
    // What the canvas shows; nothing before a figure is drawn.
    virtual ShownFractal shown() const = 0;
    // The pieces, their lengths as multiples of level 1's and the dimension.
    virtual QString numbersLine() const = 0;
    // One level up (+1) or down (-1), as "+" and "-" in the window.
    virtual void changeLevel(int by) = 0;
    // Whether the keys 1 to 8 choose the built-in figures down the option
    // column; where they do not, F1 leaves them out and they do nothing.
    virtual bool choosesFigures() const = 0;
    virtual void chooseFigure(int digit) = 0;

    bool drawn() const { return static_cast<bool>(shown()); }
    // The finished figure's extent as the canvas draws it, the level before
    // included where shown, so that a construction fills the frame the figure will fill.
    Extent extent() const;
    // "Curva dragón · nivel 12".
    QString caption() const;
    // The path Ctrl+S offers for what the screen shows.
    QString picturePath() const;
};

// The program's window: its figure, its buttons and its dialogs.
std::unique_ptr<ProjectedFigure> projectedWindow(MainWindow& window);

}  // namespace trevanos
