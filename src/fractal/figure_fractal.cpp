#include "fractal/figure_fractal.h"

#include "animation/figure_as_shown.h"

namespace trevanos {

FractalName FigureFractal::name() const { return {"Figura", std::string(figura_.caption), true}; }

void FigureFractal::draw(Surface& canvas, int nivel, bool previous, const std::function<void()>& figureBegins) const
{
    drawFigureAsShown(canvas, figura_, Int16(nivel), previous, figureBegins);
}

}  // namespace trevanos
