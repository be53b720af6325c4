#pragma once

#include <optional>
#include <string>
#include <vector>

#include "canvas/rgb.h"
#include "maps/affine_map.h"

namespace trevanos {

inline constexpr int kMaxMaps = 16;
// A map that stretches nothing more than this: nearer 1, the points would
// take thousands of moves to reach the set.
inline constexpr double kMaxStretch = 0.99;
// The share a map of no area still gets by default, the fern's stem among
// them: a map never chosen draws nothing.
inline constexpr double kLeastShare = 0.01;

// A set of maps (an iterated function system): the maps, how likely each is
// chosen at every move of the game, and the colour of the points it places.
struct MapSet {
    std::string name;
    std::vector<AffineMap> maps;
    // As given, one for each map, or none: then in proportion to area.
    std::vector<double> weights;
    std::vector<Rgb> colours;  // one for each map, or none: the default ones

    friend bool operator==(const MapSet&, const MapSet&) = default;
};

// The chance of each map, adding up to 1.
std::vector<double> probabilities(const MapSet& set);
// In proportion to |det|, each at least kLeastShare of an equal share.
std::vector<double> areaProbabilities(const std::vector<AffineMap>& maps);
Rgb colourOf(const MapSet& set, std::size_t map);

// The most any map stretches: below 1, every map shrinks.
double largestStretch(const MapSet& set);

struct Box {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    double width() const { return right - left; }
    double height() const { return top - bottom; }
    double size() const;  // the diagonal
};

// A box the set's points all lie in, whatever the seed, close around the
// set: within a few thousandths of its size for the presets.
Box attractorBounds(const MapSet& set);

// Σ rᵢᴰ = 1 solved for D, where every map keeps shapes; none where one does
// not, or a map has no area.
std::optional<double> similarityDimension(const MapSet& set);
// The same with each map's stretch in place of its ratio, for any maps: a
// dimension the set cannot exceed.
std::optional<double> stretchDimensionBound(const MapSet& set);
// The D of Σ rᵢᴰ = 1 for ratios in (0, 1).
double solveRatioEquation(const std::vector<double>& ratios);

}  // namespace trevanos
