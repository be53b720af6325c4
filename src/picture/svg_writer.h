#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include "picture/vector_drawing.h"

namespace trevanos {

// svgText for the desktop: the canvas's size and the title as Qt holds them.
QByteArray svgDocument(const VectorDrawing& drawing, QSize canvasTwips, const QString& title);

}  // namespace trevanos
