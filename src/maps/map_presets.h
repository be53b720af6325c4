#pragma once

#include <vector>

#include "maps/map_set.h"

namespace trevanos {

// The sets every class knows, as examples/maps holds them: the Barnsley
// fern, the Sierpinski triangle, the dragon and the Lévy C curve. Their
// names are Spanish, shown in the language spoken (context "Mapas").
const std::vector<MapSet>& mapPresets();

bool isPresetName(const std::string& name);

}  // namespace trevanos
