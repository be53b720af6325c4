#pragma once

#include <QString>

#include "animation/construction.h"
#include "fractal/fractal.h"

namespace trevanos {

// What "Ver la construcción" builds stroke by stroke: the fractal a canvas
// shows, a built-in figure or a pupil's generator. The player draws it again
// from the fractal and asks the window only for what the window does.
class PlayedFigure {
public:
    virtual ~PlayedFigure() = default;

    // What the canvas shows; nothing before a figure is drawn.
    virtual ShownFractal shown() const = 0;
    // Shows the level before or not, and draws the whole figure again.
    virtual void setShowPrevious(bool on) = 0;
    // Writes the GIF of the figure growing, scale times the canvas's size where
    // it can; empty, or the sentence saying why not.
    virtual QString saveAnimation(const QString& path, double scale) const = 0;

    bool drawn() const { return static_cast<bool>(shown()); }
    bool showsPrevious() const;
    // What the canvas shows, stroke by stroke, over the level before where it is shown.
    Construction construction() const;
    // "Cristal de nieve, nivel 3", in the language spoken.
    QString caption() const;
    // The path a saved animation is offered under.
    QString animationPath() const;
};

}  // namespace trevanos
