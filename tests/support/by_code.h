#pragma once

#include "figures/figure_table.h"

namespace trevanos {

// Tests name a figure by its code 0..7, as the command line does.
inline const Figure& byCode(int code) { return *figureByCode(code); }

}  // namespace trevanos
