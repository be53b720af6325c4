#include "fractal/figure_fractal.h"

#include "animation/figure_as_shown.h"
#include "fractal/count_notes.h"
#include "fractal/projector_numbers.h"
#include "fractal/table_notes.h"

namespace trevanos {

FractalName FigureFractal::name() const { return {"Figura", std::string(figura_.caption), true}; }

void FigureFractal::draw(Surface& canvas, int nivel, bool previous, const std::function<void()>& figureBegins) const
{
    drawFigureAsShown(canvas, figura_, Int16(nivel), previous, figureBegins);
}

const MeasureTable& FigureFractal::measures() const
{
    std::call_once(measured_, [this] { table_ = measureTable(figura_); });
    return *table_;
}

CoreText FigureFractal::measuresNote() const { return figureTableNote(factsOf(figura_)); }

FractalDimension FigureFractal::dimension() const
{
    const Similarity d = factsOf(figura_).dimension;
    return {d.value(), d.formula(), {}};
}

double FigureFractal::finestPiece(int nivel) const { return exactAt(figura_, nivel).piece.value(factsOf(figura_).l); }

CoreText FigureFractal::countNote(const BoxCountResult& result) const { return figureCountNote(figura_, result); }

CoreText FigureFractal::projectorNumbers(int nivel) const { return figureNumbersText(figura_, nivel); }

bool FigureFractal::sameAs(const Fractal& other) const
{
    const auto* figure = dynamic_cast<const FigureFractal*>(&other);
    return figure && &figure->figura_ == &figura_;
}

// The Sierpinski curve's quarters hold halves of two copies each: a copy is
// the second half of one quarter, the diagonal after it and the first half of
// the next, open where the straight strokes join the copies.
int FigureFractal::copyOf(int round, int piece) const
{
    if (figura_.id != FigureId::Sierpinski)
        return piece;
    return piece < 2 ? (round + 3) % 4 : round;
}

// A snowflake's or the island's side is made of copies of the side; the
// tree's two copies grow from the tips of its first fork; the carpet's eight
// lie around its hole.
int FigureFractal::copies(int nivel) const
{
    // Level 1 of the dragon, the Sierpinski curve and the carpet is already
    // made of copies of a stroke or a square; the others start from one.
    const bool firstHasCopies =
        figura_.id == FigureId::Dragon || figura_.id == FigureId::Sierpinski || figura_.id == FigureId::Alfombra;
    if (nivel < (firstHasCopies ? 1 : 2))
        return 0;
    switch (figura_.id) {
    case FigureId::Copo:
    case FigureId::Anticopo:
    case FigureId::Sierpinski:
    case FigureId::Hilbert:
        return 4;
    case FigureId::Dragon:
    case FigureId::Arbol:
        return 2;
    case FigureId::Mandelbrot:
    case FigureId::Alfombra:
        return 8;
    }
    return 0;
}

}  // namespace trevanos
