/*
 * Adapts svgText to Qt callers: the canvas size and title arrive as Qt types, and the SVG text
 * goes back as a QByteArray.
 */
#include "picture/svg_writer.h"

#include "picture/svg_text.h"

namespace trevanos {

QByteArray svgDocument(const VectorDrawing& drawing, QSize canvasTwips, const QString& title)
{
    const std::string out = svgText(drawing, canvasTwips.width(), canvasTwips.height(), title.toStdString());
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

}  // namespace trevanos
