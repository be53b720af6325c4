/*
 * Draws a level as the window does. It clears first, then draws the plain level or, with previous
 * from level 2 on, the level change, which calls figureBegins itself.
 */
#include "animation/figure_as_shown.h"

#include "animation/level_change.h"

namespace trevanos {

void drawOverCleared(Surface& picture1, const Figure& figure, Int16& rumbo, Int16 nivel, bool previous,
                     const std::function<void()>& figureBegins)
{
    if (previous && nivel > 1) {
        drawLevelChange(picture1, figure, rumbo, nivel, figureBegins);
        return;
    }
    // A plain level has no backdrop but the clear, so figureBegins fires before its first stroke.
    if (figureBegins)
        figureBegins();
    drawFigure(figure, picture1, rumbo, nivel);
}

void drawFigureAsShown(Surface& picture1, const Figure& figure, Int16 nivel, bool previous,
                       const std::function<void()>& figureBegins)
{
    picture1.cls();
    // A fresh heading on every call keeps recordings independent of earlier redraws.
    Int16 rumbo = 0;
    drawOverCleared(picture1, figure, rumbo, nivel, previous, figureBegins);
}

}  // namespace trevanos
