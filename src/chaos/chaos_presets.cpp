#include "chaos/chaos_presets.h"

namespace trevanos {

ChaosSetup presetSetup(ChaosPreset preset)
{
    ChaosSetup s;
    switch (preset) {
    case ChaosPreset::Triangle:
        s.vertices = regularPolygon(3);
        break;
    case ChaosPreset::Carpet:
        // Ending a third of the way from the target leaves the eight copies of
        // a third of the size side by side, with the middle one missing.
        s.vertices = regularPolygon(4);
        s.midpoints = true;
        s.ratio = 2.0 / 3.0;
        break;
    case ChaosPreset::Pentagon:
        s.vertices = regularPolygon(5);
        s.ratio = touchingRatio(5);
        break;
    case ChaosPreset::SquareNoRepeat:
        s.vertices = regularPolygon(4);
        s.rule = ChaosRule::NoRepeat;
        break;
    }
    return s;
}

}  // namespace trevanos
