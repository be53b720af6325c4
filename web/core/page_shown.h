#pragma once

#include "fractal/fractal.h"
#include "generator/generator.h"

namespace trevanos {

// What the page's figure canvas shows: the window's figure at its level (none
// before one is drawn), or the pupil's generator of "Haz tu fractal".
ShownFractal pageFigure();
ShownFractal pageGenerator();
const Generator& pageGeneratorModel();

inline ShownFractal pageShown(int generator) { return generator ? pageGenerator() : pageFigure(); }

}  // namespace trevanos
