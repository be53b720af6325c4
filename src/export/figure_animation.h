#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

#include "common/int16.h"
#include "figures/figure_table.h"

namespace trevanos {

// What an animated picture of a figure shows: its construction at a level,
// spread over some seconds, or its growth from an earlier level, each level
// constructed over the faint level before it.
struct AnimationRequest {
    FigureId figura = FigureId::Copo;
    Int16 nivel = 1;
    bool previous = false;   // the first level shown over the faint level before it
    int fromLevel = 0;       // growth from this level up to nivel; 0 for nivel alone
    double seconds = 5.0;    // the constructions together, without the holds
    int fps = 25;
    double scale = 1.0;
};

// Makes the frames in order, each the whole figure canvas as the window shows
// it at that moment, with how long it stays in hundredths of a second. The
// last frame is the finished figure, exactly as figureImage draws it; a
// growth's frames carry the level they show (paintLevelCaption), in the
// language spoken when this is called: frame may speak another.
void animationFrames(const AnimationRequest& request, const std::function<void(const QImage&, int)>& frame);

// The animation as a GIF that plays over and over. Throws std::runtime_error
// when it cannot be made.
QByteArray figureGif(const AnimationRequest& request);

// Writes the GIF; the file appears whole or not at all. Returns an empty string
// when written, or else a sentence in the language spoken naming the path and
// the reason.
QString saveFigureAnimation(const AnimationRequest& request, const QString& path);

}  // namespace trevanos
