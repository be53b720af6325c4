#include "maps/map_presets.h"

#include <algorithm>
#include <cmath>

#include "canvas/translatable.h"

namespace trevanos {

namespace {

MapSet fern()
{
    // Barnsley's four maps and his chances: the stem, the leaf made smaller
    // and turned a little, the lowest leaf on each side.
    return {QT_TRANSLATE_NOOP("Mapas", "Helecho de Barnsley"),
            {{{0, 0}, {0, 0}, {0, 0.16}},
             {{0, 1.6}, {0.85, -0.04}, {0.04, 0.85}},
             {{0, 1.6}, {0.2, 0.23}, {-0.26, 0.22}},
             {{0, 0.44}, {-0.15, 0.26}, {0.28, 0.24}}},
            {0.01, 0.85, 0.07, 0.07},
            {{120, 80, 30}, {0, 130, 60}, {60, 170, 60}, {30, 110, 40}}};
}

MapSet triangle()
{
    const double h = std::sqrt(3.0) / 4;
    return {QT_TRANSLATE_NOOP("Mapas", "Triángulo de Sierpinski"),
            {{{0, 0}, {0.5, 0}, {0, 0.5}}, {{0.5, 0}, {0.5, 0}, {0, 0.5}}, {{0.25, h}, {0.5, 0}, {0, 0.5}}},
            {},
            {}};
}

MapSet dragon()
{
    // z ↦ (1 + i)/2 · z and z ↦ 1 − (1 − i)/2 · z: a half turn of the second
    // copy makes the folds.
    return {QT_TRANSLATE_NOOP("Mapas", "Curva dragón"),
            {{{0, 0}, {0.5, 0.5}, {-0.5, 0.5}}, {{1, 0}, {-0.5, 0.5}, {-0.5, -0.5}}},
            {},
            {}};
}

MapSet levy()
{
    return {QT_TRANSLATE_NOOP("Mapas", "Curva C de Lévy"),
            {{{0, 0}, {0.5, 0.5}, {-0.5, 0.5}}, {{0.5, 0.5}, {0.5, -0.5}, {0.5, 0.5}}},
            {},
            {}};
}

}  // namespace

const std::vector<MapSet>& mapPresets()
{
    static const std::vector<MapSet> presets = {fern(), triangle(), dragon(), levy()};
    return presets;
}

bool isPresetName(const std::string& name)
{
    const auto& all = mapPresets();
    return std::any_of(all.begin(), all.end(), [&](const MapSet& s) { return s.name == name; });
}

}  // namespace trevanos
