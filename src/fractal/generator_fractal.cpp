/*
 * GeneratorFractal puts a pupil's generator behind the Fractal interface, working out what it
 * needs on first use and keeping it. The highest level and the placement are kept in optionals
 * filled on the first call. The numbers and the measures table are each filled once under a
 * once_flag, and the table is built from the numbers, so measures() also works out numbers().
 * Drawing clears the canvas, draws the level before faint where asked, signals figureBegins, then
 * walks the level at the shared placement.
 */
#include "fractal/generator_fractal.h"

#include <algorithm>

#include <utility>

#include "animation/faint_surface.h"
#include "canvas/translatable.h"
#include "fractal/count_notes.h"
#include "fractal/projector_numbers.h"
#include "fractal/table_notes.h"
#include "generator/generator_boxcount.h"

namespace trevanos {

GeneratorFractal::GeneratorFractal(Generator g) : generator_(std::move(g)) {}

GeneratorFractal::GeneratorFractal(Generator g, GeneratorNumbers numbers)
    : generator_(std::move(g)), numbers_(std::move(numbers))
{
    // Passing an empty lambda to call_once marks numbered_ as done, so numbers() never overwrites
    // the numbers given here.
    std::call_once(numbered_, [] {});  // given: nothing left to work out
}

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
    // Level 1 has no level before it, so previous is ignored there; FaintSurface wraps the canvas
    // so the backdrop comes out faint.
    if (previous && nivel > 1) {
        FaintSurface faint(canvas);
        drawGenerator(generator_, nivel - 1, place(), faint);
    }
    // This is called between the backdrop and the level's first stroke, even when no backdrop was
    // drawn.
    if (figureBegins)
        figureBegins();
    drawGenerator(generator_, nivel, place(), canvas);
}

int GeneratorFractal::copies(int nivel) const
{
    // Level 1 is the initiator alone and is made of no copies.
    if (nivel < 2)
        return 0;
    // Each mark other than Keep lays one copy of the level before: marks {Replace, Keep, Mirror,
    // Replace} give 3.
    return static_cast<int>(std::count_if(generator_.marks.begin(), generator_.marks.end(),
                                          [](Mark m) { return m != Mark::Keep; }));
}

const GeneratorNumbers& GeneratorFractal::numbers() const
{
    // call_once makes a count on a worker thread and the window wait for the same single
    // computation.
    std::call_once(numbered_, [this] { numbers_ = generatorNumbers(generator_); });
    return *numbers_;
}

// l is the initiator's side as drawn, whatever the level.
const MeasureTable& GeneratorFractal::measures() const
{
    // The placement's scale turns the generator's unit lengths into ℓ as drawn.
    std::call_once(measured_, [this] { table_ = generatorTable(generator_, numbers(), placementOf(generator_).scale); });
    return *table_;
}

CoreText GeneratorFractal::measuresNote() const { return generatorTableNote(numbers(), measures().facts); }

FractalDimension GeneratorFractal::dimension() const
{
    const GeneratorDimension& d = numbers().dimension;
    return {d.value, oneRatioFormula(d), d.equation};
}

int GeneratorFractal::countableLevel(int nivel, int side) const
{
    return trevanos::countableLevel(generator_, nivel, side);
}

double GeneratorFractal::finestPiece(int nivel) const { return trevanos::finestPiece(generator_, nivel); }

CoreText GeneratorFractal::projectorNumbers(int nivel) const { return generatorNumbersText(numbers(), nivel); }

CoreText GeneratorFractal::countNote(const BoxCountResult& result) const
{
    return generatorCountNote(numbers().dimension.value, numbers().overlap.found(), result);
}

bool GeneratorFractal::sameAs(const Fractal& other) const
{
    // Any other kind of fractal casts to null and is never the same.
    const auto* pupil = dynamic_cast<const GeneratorFractal*>(&other);
    return pupil && pupil->generator_ == generator_;
}

}  // namespace trevanos
