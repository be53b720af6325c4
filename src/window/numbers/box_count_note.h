#pragma once

#include <QString>
#include <optional>

#include "figures/figure_table.h"
#include "measure/box_count.h"

namespace trevanos {

// Why the fitted slope lies more than 0,1 from the similarity dimension, for
// this figure at this level: what the boxes count there and what a finer
// drawing would show. Empty where the two agree.
QString boxCountNote(const Figure& figura, const BoxCountResult& result);

// The same for a pupil's generator, with the reasons any figure may have:
// copies that overlap, pieces too coarse for the boxes, or sizes that do not
// yet follow the figure.
QString generatorBoxCountNote(std::optional<double> dimension, bool overlaps, const BoxCountResult& result);

}  // namespace trevanos
