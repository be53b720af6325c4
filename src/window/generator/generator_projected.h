#pragma once

#include "generator/generator.h"
#include "generator/generator_numbers.h"

class QString;

namespace trevanos {

// The projector's line of numbers for a pupil's figure: its segments, the
// length of each (or the shortest and longest) and of all as multiples of
// level 1's, and the dimension from Σ rᵢᴰ = 1 where it has one.
QString generatorNumbersLine(const GeneratorNumbers& numbers, int nivel);

}  // namespace trevanos
