#pragma once

#include "figures/figure_table.h"
#include "fractal/core_text.h"
#include "generator/generator_numbers.h"

namespace trevanos {

// The projector's line of numbers for a built-in figure at a level: its
// pieces, the length of one and of all as multiples of level 1's, and the
// similarity dimension.
CoreText figureNumbersText(const Figure& figure, int nivel);

// The same for a pupil's generator, its parts apart: its segments, the length
// of each (or the shortest and longest), of all, and the dimension from
// Σ rᵢᴰ = 1 where it has one. Empty for a level it does not have.
CoreText generatorNumbersText(const GeneratorNumbers& numbers, int nivel);

}  // namespace trevanos
