#pragma once

#include "generator/generator.h"
#include "measure/box_count.h"

namespace trevanos {

// The box count of a pupil's figure at a level, as the built-in figures get
// theirs: its strokes as drawn on the canvas, fitted into a mask of side ×
// side pixels, counted on grids of side 1, 2, 4, … and fitted over the
// default sizes, from twice its shortest piece up.
BoxCountResult boxCountGenerator(const Generator& g, int nivel, int side);
// As the lab counts it, on a mask it keeps (drawn by generatorMask at
// pixelsPerTwip) and recounts on shifted grids: fitted, as for the built-in
// figures, over the range of sizes where the shifted grids agree best.
BoxCountResult boxCountGeneratorMask(const BoxMask& mask, double pixelsPerTwip, const Generator& g, int nivel);

// The same mask, for a lab that recounts it on shifted grids; pixelsPerTwip
// receives its scale.
BoxMask generatorMask(const Generator& g, int nivel, int side, double* pixelsPerTwip = nullptr);

}  // namespace trevanos
