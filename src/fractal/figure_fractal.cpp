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

}  // namespace trevanos
