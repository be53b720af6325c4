/*
 * Gives the fractal the window shows: empty until a figure is drawn, otherwise a new FigureFractal
 * of the figure, its level and whether the level before is shown.
 */
#include "window/shown_figure.h"

#include "fractal/figure_fractal.h"
#include "logic/window_logic.h"

namespace trevanos {

ShownFractal shownFigure(const WindowLogic& logic)
{
    if (!logic.drawn())
        return {};
    // nivel() is read only after drawn() is true, which is when the level is expected to be set.
    return {std::make_shared<FigureFractal>(logic.figura()), logic.nivel().value(), logic.showsPrevious()};
}

}  // namespace trevanos
