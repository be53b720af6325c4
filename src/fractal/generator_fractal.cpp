#include "fractal/generator_fractal.h"

#include <utility>

#include "animation/faint_surface.h"
#include "canvas/translatable.h"

namespace trevanos {

GeneratorFractal::GeneratorFractal(Generator g) : generator_(std::move(g)) {}

int GeneratorFractal::highest() const
{
    if (!highest_)
        highest_ = highestLevel(generator_);
    return *highest_;
}

const Placement& GeneratorFractal::place() const
{
    if (!place_)
        place_ = placementOf(generator_);
    return *place_;
}

FractalName GeneratorFractal::name() const
{
    //: The name of a pupil's fractal that has not been given one.
    return {"Generador", generator_.name.empty() ? QT_TRANSLATE_NOOP("Generador", "Tu fractal") : generator_.name};
}

void GeneratorFractal::draw(Surface& canvas, int nivel, bool previous, const std::function<void()>& figureBegins) const
{
    canvas.cls();
    if (previous && nivel > 1) {
        FaintSurface faint(canvas);
        drawGenerator(generator_, nivel - 1, place(), faint);
    }
    if (figureBegins)
        figureBegins();
    drawGenerator(generator_, nivel, place(), canvas);
}

}  // namespace trevanos
