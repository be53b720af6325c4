#pragma once

#include <memory>

#include "generator/generator.h"
#include "generator/generator_numbers.h"
#include "logic/projector_frame.h"

class QString;

namespace trevanos {

class GeneratorWindow;
class ProjectedFigure;

// The projector's line of numbers for a pupil's figure: its segments, the
// length of each (or the shortest and longest) and of all as multiples of
// level 1's, and the dimension from Σ rᵢᴰ = 1 where it has one.
QString generatorNumbersLine(const GeneratorNumbers& numbers, int nivel);

// "Haz tu fractal" in front of a class: the pupil's figure at the window's
// level, "+" and "-" up to the stroke budget's level; no built-in figures to
// choose.
std::unique_ptr<ProjectedFigure> projectedGenerator(GeneratorWindow& window);

}  // namespace trevanos
