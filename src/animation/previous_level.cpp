/*
 * Draws level nivel − 1 through a FaintSurface, in a tint of the canvas pen; below level 2 it
 * draws nothing.
 */
#include "animation/previous_level.h"

#include "animation/faint_surface.h"

namespace trevanos {

void drawPreviousLevel(const Figure& figure, Surface& canvas, Int16& rumbo, Int16 nivel)
{
    if (nivel <= 1)
        return;
    FaintSurface faint(canvas);
    drawFigure(figure, faint, rumbo, nivel - 1);
}

}  // namespace trevanos
