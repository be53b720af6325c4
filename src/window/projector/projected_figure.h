#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "logic/projector_frame.h"

class QWidget;

namespace trevanos {

class CanvasWidget;
class ConstructionPlayer;
class FigureDialogs;
class MainWindow;

// What the projector puts in front of a class: the program's window and its
// figure, or a pupil's generator in "Haz tu fractal". The projector draws the
// canvas's calls again and asks this for the words and the changes its keys
// make, never looking at the window behind.
class ProjectedFigure {
public:
    virtual ~ProjectedFigure() = default;

    // The window the projector opens over and goes back to.
    virtual QWidget& window() = 0;
    virtual CanvasWidget& canvas() = 0;
    virtual ConstructionPlayer& player() = 0;
    virtual FigureDialogs& dialogs() = 0;
    // Whether the canvas shows a figure yet.
    virtual bool drawn() const = 0;
    // The finished figure's extent as the canvas draws it, the level before included where shown.
    virtual Extent extent() const = 0;
    // "Curva dragón · nivel 12".
    virtual QString caption() const = 0;
    // The pieces, their lengths as multiples of level 1's and the dimension.
    virtual QString numbersLine() const = 0;
    // One level up (+1) or down (-1), as "+" and "-" in the window.
    virtual void changeLevel(int by) = 0;
    // Whether the keys 1 to 8 choose the built-in figures down the option
    // column; where they do not, F1 leaves them out and they do nothing.
    virtual bool choosesFigures() const = 0;
    virtual void chooseFigure(int digit) = 0;
    // The path Ctrl+S offers for what the screen shows.
    virtual QString picturePath() const = 0;
};

// The program's window: its figure, its buttons and its dialogs.
std::unique_ptr<ProjectedFigure> projectedWindow(MainWindow& window);

}  // namespace trevanos
