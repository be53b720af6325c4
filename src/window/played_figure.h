#pragma once

#include <QString>

#include "animation/construction.h"

namespace trevanos {

// What "Ver la construcción" builds stroke by stroke: the figure a canvas
// shows, a built-in one or a pupil's generator. The player asks it for the
// drawing and for the words and files around it, and never looks further.
class PlayedFigure {
public:
    virtual ~PlayedFigure() = default;

    // Whether the canvas shows a figure yet.
    virtual bool drawn() const = 0;
    // What the canvas shows, stroke by stroke, over the level before where it is shown.
    virtual Construction construction() const = 0;
    // "Cristal de nieve, nivel 3", in the language spoken.
    virtual QString caption() const = 0;
    virtual bool showsPrevious() const = 0;
    // Shows the level before or not, and draws the whole figure again.
    virtual void setShowPrevious(bool on) = 0;
    // The path a saved animation is offered under.
    virtual QString animationPath() const = 0;
    // Writes the GIF of the figure growing, scale times the canvas's size where
    // it can; empty, or the sentence saying why not.
    virtual QString saveAnimation(const QString& path, double scale) const = 0;
};

}  // namespace trevanos
