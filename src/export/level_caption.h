#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace trevanos {

// "Nivel 3" in the language spoken: what a frame of a figure's growth shows.
QString levelCaption(int nivel);

// Paints a caption (levelCaption's) small in the top left corner of the
// figure canvas, where no figure draws. canvas is where the whole canvas lies
// in the painter's coordinates, so that the caption keeps its place and size
// against the figure on a GIF's frame and on a screen of any size alike.
void paintLevelCaption(QPainter& painter, const QRectF& canvas, const QString& caption);

}  // namespace trevanos
