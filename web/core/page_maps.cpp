// The chance game's points on the page: a preset set of maps played from a
// seed into an RGBA picture, the same pixels as trevanos-render --ifs draws.
#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "maps/chaos_points.h"
#include "maps/map_presets.h"

namespace {

using namespace trevanos;

std::vector<std::uint32_t> pixels;
int shownWidth = 0;
int shownHeight = 0;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int mvmPresetCount() { return static_cast<int>(mapPresets().size()); }

// The seed in two halves: a 32-bit page passes no 64-bit number whole.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mvmPoints(int preset, std::uint32_t seedHigh, std::uint32_t seedLow, int count,
                                                   int side)
{
    if (preset < 0 || preset >= mvmPresetCount() || count < 1 || side < 1)
        return nullptr;
    const MapSet& set = mapPresets()[static_cast<std::size_t>(preset)];
    const PixelView view = pictureView(set, side);
    const std::uint64_t seed = (std::uint64_t{seedHigh} << 32) | seedLow;
    const std::vector<std::uint8_t> placed = plottedPoints(set, seed, static_cast<std::size_t>(count), view);
    // R, G, B, A in memory: a canvas's ImageData.
    std::vector<std::uint32_t> colours{0xFFFFFFFFu};
    for (std::size_t map = 0; map < set.maps.size(); ++map) {
        const Rgb c = colourOf(set, map);
        colours.push_back(0xFF000000u | (std::uint32_t{c.b} << 16) | (std::uint32_t{c.g} << 8) | c.r);
    }
    pixels.resize(placed.size());
    for (std::size_t k = 0; k < placed.size(); ++k)
        pixels[k] = colours[placed[k]];
    shownWidth = view.width;
    shownHeight = view.height;
    return reinterpret_cast<const std::uint8_t*>(pixels.data());
}

EMSCRIPTEN_KEEPALIVE int mvmWidth() { return shownWidth; }
EMSCRIPTEN_KEEPALIVE int mvmHeight() { return shownHeight; }

}  // extern "C"
