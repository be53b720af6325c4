#pragma once

#include <string>
#include <string_view>

#include "picture/vector_drawing.h"

namespace trevanos {

// The drawing as an SVG document whose units are twips, sized to print at
// 1440 twips to the inch (the canvas's size on the screen it was made for) and
// cut to the canvas, w x h twips. The page under the drawing is white, as
// paper is: the canvas's grey belongs to the screen. One path element per
// group with the pen set on it; the path data in relative moves of whole
// twips. The title is UTF-8, escaped here. No Qt: the browser's page writes
// the same document.
std::string svgText(const VectorDrawing& drawing, int w, int h, std::string_view title);

// The document's paths alone, in twips, for a drawing placed inside another.
std::string svgPaths(const VectorDrawing& drawing);

}  // namespace trevanos
