/*
 * Both helpers run the shown fractal's draw at its level, with or without the level before, on
 * another surface: a recording that keeps where the figure begins, or one that gathers the extent.
 */
#include "fractal/fractal_drawings.h"

namespace trevanos {

Construction constructionOf(const ShownFractal& shown)
{
    return Construction::recorded([&](Surface& surface, const std::function<void()>& figureBegins) {
        shown.fractal->draw(surface, shown.nivel, shown.previous, figureBegins);
    });
}

Extent extentOf(const ShownFractal& shown)
{
    ExtentSurface extent;
    shown.fractal->draw(extent, shown.nivel, shown.previous);
    return extent.extent();
}

}  // namespace trevanos
