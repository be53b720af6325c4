#pragma once

#include <functional>

#include "canvas/surface.h"
#include "common/int16.h"
#include "figures/figure_table.h"

namespace trevanos {

// What the window's redraw draws on its canvas once it has cleared it: the
// figure, or with previous the figure and its change from the level before
// (drawLevelChange; level 1 has no level before it).
// rumbo is the heading the window carries from one redraw to the next.
// figureBegins, when given, is told where the figure's own strokes begin.
void drawOverCleared(Surface& picture1, const Figure& figure, Int16& rumbo, Int16 nivel, bool previous,
                     const std::function<void()>& figureBegins = {});

// The whole redraw on a canvas of its own: the clear, then the above from a
// fresh heading. The drivers set the heading they start from, so this draws
// the same strokes as the window, whatever its heading was.
void drawFigureAsShown(Surface& picture1, const Figure& figure, Int16 nivel, bool previous = false,
                       const std::function<void()>& figureBegins = {});

}  // namespace trevanos
