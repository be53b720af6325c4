#pragma once

#include "fractal/core_text.h"
#include "generator/generator_numbers.h"
#include "measure/figure_model.h"

namespace trevanos {

// What "Medidas" writes under a built-in figure's table, rich text: the note
// on how each column grows, what ℓ is, the general formulas and the
// similarity dimension.
CoreText figureTableNote(const FigureFacts& f);

// The same under a pupil's generator's table: the dimension's equation and
// any overlap, then what ℓ is and where the area comes from, or why there is
// none. facts is its table's.
CoreText generatorTableNote(const GeneratorNumbers& numbers, const FigureFacts& facts);

// "log 4 / log 3" where all the copies are one size; empty where they are not.
std::string oneRatioFormula(const GeneratorDimension& d);

// "D = log 4 / log 3 ≈ 1,2619", or "D ≈ 1,1673" for several ratios; empty
// where there is no dimension.
CoreText dimensionSolutionText(const GeneratorDimension& d);

// "Dimensión de semejanza: 4·(1/3)ᴰ = 1, D = log 4 / log 3 ≈ 1,2619.", or
// why there is none.
CoreText dimensionSentence(const GeneratorDimension& d);

// A sentence of the generator's core, marked in the context "Generador", its
// arguments as written.
CoreText wordingText(const Wording& w);

}  // namespace trevanos
