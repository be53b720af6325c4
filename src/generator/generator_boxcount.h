#pragma once

#include "generator/generator.h"
#include "measure/box_count.h"

namespace trevanos {

// The box count of a pupil's figure at a level, as the built-in figures get
// theirs: its strokes as drawn on the canvas, fitted into a mask of side ×
// side pixels, counted on grids of side 1, 2, 4, … and fitted over the
// default sizes, from twice its shortest piece up.
BoxCountResult boxCountGenerator(const Generator& g, int nivel, int side);

// Drawing the mask walks every stroke pixel by pixel, and a generator whose
// pieces fold back over each other doubles its length at each level while
// its size barely grows: on a mask of 4096 pixels the strokes of such a level
// can be billions of pixels long. The deepest level up to nivel whose
// strokes, fitted into a mask of that side, are at most kMaskWalkBudget
// pixels long: a count there takes a second or so.
inline constexpr double kMaskWalkBudget = 3e8;
int countableLevel(const Generator& g, int nivel, int side);
// As the lab counts it, on a mask it keeps (drawn by generatorMask at
// pixelsPerTwip) and recounts on shifted grids: fitted, as for the built-in
// figures, over the range of sizes where the shifted grids agree best.
BoxCountResult boxCountGeneratorMask(const BoxMask& mask, double pixelsPerTwip, const Generator& g, int nivel);

// The same mask, for a lab that recounts it on shifted grids; pixelsPerTwip
// receives its scale.
BoxMask generatorMask(const Generator& g, int nivel, int side, double* pixelsPerTwip = nullptr);

// The shortest replaced piece of the level in twips as drawn: the
// generator's shortest ratio to the power of the replacements above it.
double finestPiece(const Generator& g, int nivel);

}  // namespace trevanos
