/*
 * Builds the setups of the named examples and recognises them again. presetOf rebuilds each preset
 * with presetSetup and compares it field by field, so a game stays an example only while
 * everything agrees. The ratio helpers translate between a fraction and its place in the list of
 * choices.
 */
#include "chaos/chaos_presets.h"

#include <algorithm>
#include <cmath>

#include "maps/map_presets.h"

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
    case ChaosPreset::FernMaps:
        s.maps = mapPresets().front();
        break;
    }
    return s;
}

namespace {

// Computed doubles, such as regularPolygon's corners and touchingRatio, are compared within this
// tolerance.
bool near(double a, double b) { return std::abs(a - b) < 1e-9; }

}  // namespace

int presetOf(const ChaosSetup& s)
{
    for (std::size_t k = 0; k < kChaosPresets.size(); ++k) {
        const ChaosSetup p = presetSetup(kChaosPresets[k]);
        // Where either side has maps, only equal maps match, compared with MapSet's ==; corners,
        // ratio and rule are then ignored, as the game ignores them.
        if (p.maps || s.maps) {
            if (p.maps == s.maps)
                return static_cast<int>(k);
            continue;
        }
        // The vertex counts are checked first, so std::equal's three-iterator form never reads
        // past the end of s.vertices.
        if (p.vertices.size() != s.vertices.size() || p.midpoints != s.midpoints || p.centre != s.centre ||
            p.rule != s.rule || !near(p.ratio, s.ratio))
            continue;
        // std::equal: the page's library has no ranges::equal.
        if (std::equal(p.vertices.begin(), p.vertices.end(), s.vertices.begin(),
                       [](ChaosPoint a, ChaosPoint b) { return near(a.x, b.x) && near(a.y, b.y); }))
            return static_cast<int>(k);
    }
    return -1;
}

int ratioChoiceOf(const ChaosSetup& s)
{
    for (std::size_t k = 0; k < kNamedRatios.size(); ++k)
        if (near(s.ratio, kNamedRatios[k]))
            return static_cast<int>(k);
    // Named fractions are tried first: with three corners touchingRatio(3) is also 1/2, yet 1/2
    // gives choice 0, not kTouchingChoice.
    return near(s.ratio, touchingRatio(static_cast<int>(s.vertices.size()))) ? kTouchingChoice : kTypedChoice;
}

double ratioOfChoice(int choice, int corners, double typed)
{
    // Any other choice number that is not kTouchingChoice, kTypedChoice or -1 alike, gives typed.
    if (choice >= 0 && choice < static_cast<int>(kNamedRatios.size()))
        return kNamedRatios[static_cast<std::size_t>(choice)];
    return choice == kTouchingChoice ? touchingRatio(corners) : typed;
}

}  // namespace trevanos
