#pragma once

#include <QString>

#include "figures/figure_table.h"
#include "measure/box_count.h"

namespace trevanos {

// Why the fitted slope lies more than 0,1 from the similarity dimension, for
// this figure at this level: what the boxes count there and what a finer
// drawing would show. Empty where the two agree.
QString boxCountNote(const Figure& figura, const BoxCountResult& result);

}  // namespace trevanos
