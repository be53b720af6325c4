#pragma once

#include <optional>

#include "figures/figure_table.h"
#include "fractal/core_text.h"
#include "fractal/fractal.h"
#include "measure/box_count.h"

namespace trevanos {

// Why a count's fitted slope lies more than 0,1 from the similarity
// dimension, for this figure at this level: what the boxes count there and
// what a finer drawing would show. Empty where the two agree. Its sentences
// are marked in the context "BoxCountLab".
CoreText figureCountNote(const Figure& figura, const BoxCountResult& result);

// The same for a pupil's generator, with the reasons any figure may have:
// copies that overlap, pieces too coarse for the boxes, or sizes that do not
// yet follow the figure.
CoreText generatorCountNote(std::optional<double> dimension, bool overlaps, const BoxCountResult& result);

// The lab's line under its chart: the fitted slope, the sizes and points it
// was fitted over, and the similarity dimension beside it, its formula or
// equation; or what to do where fewer than two sizes are fitted.
CoreText countSlopeText(const BoxCountResult& result, const FractalDimension& dimension);

// The way in without logarithms, from boxes of side 2·size to boxes of side
// size: so many times as many boxes, 2ᴰ equal to that, the whole numbers D
// lies between, and then D as a calculator gives it. For the largest box,
// that one box holds the whole figure. Empty where the count has no boxes
// of that size.
CoreText boxStepText(const BoxCountResult& result, int size);

}  // namespace trevanos
