#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include "picture/vector_drawing.h"

namespace trevanos {

// The drawing as an SVG document whose units are twips, sized to print at
// 1440 twips to the inch (the canvas's size on the screen it was made for) and
// cut to the canvas. The page under the drawing is white, as paper is: the
// canvas's grey belongs to the screen. One path element per group with the
// pen set on it; the path data in relative moves of whole twips.
QByteArray svgDocument(const VectorDrawing& drawing, QSize canvasTwips, const QString& title);

}  // namespace trevanos
