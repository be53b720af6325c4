#pragma once

#include <memory>

#include "generator/generator.h"
#include "generator/generator_numbers.h"
#include "window/numbers/measured_figure.h"

namespace trevanos {

// A pupil's generator as "Medidas" and its lab show it: the levels' table,
// the dimension from its equation, and the boxes counted on its figure. It
// keeps its own copy, so a count under way is not disturbed by the next edit.
std::shared_ptr<const MeasuredFigure> measuredGenerator(const Generator& g, const GeneratorNumbers& numbers);

}  // namespace trevanos
