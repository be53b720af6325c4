#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "generator/wording.h"
#include "maps/map_set.h"

namespace trevanos {

// The program's own file for a set of maps: a small UTF-8 JSON object,
//   {"formato": "trevanos-mapas", "version": 1, "nombre": "…",
//    "mapas": [{"origen": [x, y], "lado1": [x, y], "lado2": [x, y],
//               "probabilidad": p, "color": "#rrggbb"}, …]}
// each map the parallelogram the unit square goes to: its corner (0,0) at
// "origen", where (1,0) and (0,1) go at "origen" + "lado1" and + "lado2".
// "probabilidad" is given for every map or for none (then in proportion to
// area); "color" likewise. Fields it does not know are skipped, so that a
// later version, or the chaos game's rule, may add some.
enum class MapsFileError {
    None,
    Unopened,
    NotAFile,
    Size,
    Empty,
    Text,
    NotJson,
    Format,
    Version,
    Field,
    Maps,         // not a list of 1 to 16 maps, or a map not of the right form
    Coordinate,   // not finite, or out of range
    Stretch,      // a map that does not shrink: the points would fly off
    Probability,
    Colour,
};

inline constexpr std::size_t kMaxMapsFile = std::size_t{64} * 1024;
inline constexpr double kMaxMapCoordinate = 16;

struct MapsRead {
    std::optional<MapSet> set;
    MapsFileError error = MapsFileError::None;
    std::string message;  // one line in the source language: what is wrong and what is allowed
    Wording why;          // the same line, for the layer that translates it
};

MapsRead readMaps(std::string_view bytes);
std::string writeMaps(const MapSet& set);
// Only a regular file, opened without waiting, as a generator's.
MapsRead openMapsFile(const std::string& path);
// The checks a file's contents pass after parsing, for the editor to run on
// what a pupil drags.
MapsRead checkMaps(MapSet set);

}  // namespace trevanos
