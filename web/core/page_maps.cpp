// The chance game on a set of maps, on the page: a preset or a pupil's file
// played from a seed into an RGBA picture, the same pixels as
// trevanos-render --ifs draws; beside it a level of the same maps, the
// caption that says why the points fall on the set, and its dimension.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "canvas/twips.h"
#include "fractal/level_pictures.h"
#include "fractal/maps_fractal.h"
#include "maps/chaos_points.h"
#include "maps/map_presets.h"
#include "maps/maps_file.h"
#include "measure/number_text.h"
#include "page_rgba.h"
#include "page_text.h"
#include "picture/svg_text.h"
#include "picture/vector_surface.h"

namespace {

using namespace trevanos;
using Json = nlohmann::json;

constexpr std::uint64_t kFirstSeed = 2024;
constexpr int kMaxSeed = 999'999'999;

struct Shown {
    std::shared_ptr<const MapsFractal> fractal = std::make_shared<MapsFractal>(mapPresets().front());
    int preset = 0;  // -1 for a pupil's file
    std::uint64_t seed = kFirstSeed;
    int level = 3;
    Wording refused;
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
    PixelBuffer levelPixels{0, 0, 0};
    std::vector<std::uint32_t> levelRgba;
    std::string text;

    void take(const MapSet& set, int index)
    {
        fractal = std::make_shared<MapsFractal>(set);
        preset = index;
        level = std::clamp(level, 1, fractal->highest());
    }

    const char* answer(std::string s)
    {
        text = std::move(s);
        return text.c_str();
    }
};

Shown& shown()
{
    static Shown s;
    return s;
}

// The points in R, G, B, A, as a canvas's ImageData takes them.
const std::uint8_t* plotted(const MapSet& set, std::uint64_t seed, int count, int side)
{
    Shown& s = shown();
    const PixelView view = pictureView(set, side);
    const std::vector<std::uint8_t> placed = plottedPoints(set, seed, static_cast<std::size_t>(count), view);
    std::vector<std::uint32_t> colours{0xFFFFFFFFu};
    for (std::size_t map = 0; map < set.maps.size(); ++map) {
        const Rgb c = colourOf(set, map);
        colours.push_back(0xFF000000u | (std::uint32_t{c.b} << 16) | (std::uint32_t{c.g} << 8) | c.r);
    }
    s.pixels.resize(placed.size());
    for (std::size_t k = 0; k < placed.size(); ++k)
        s.pixels[k] = colours[placed[k]];
    s.width = view.width;
    s.height = view.height;
    return reinterpret_cast<const std::uint8_t*>(s.pixels.data());
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int mvmPresetCount() { return static_cast<int>(mapPresets().size()); }

// A preset's points, whatever is shown. The seed in two halves: a 32-bit
// page passes no 64-bit number whole.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mvmPoints(int preset, std::uint32_t seedHigh, std::uint32_t seedLow, int count,
                                                   int side)
{
    if (preset < 0 || preset >= mvmPresetCount() || count < 1 || side < 1)
        return nullptr;
    const std::uint64_t seed = (std::uint64_t{seedHigh} << 32) | seedLow;
    return plotted(mapPresets()[static_cast<std::size_t>(preset)], seed, count, side);
}

EMSCRIPTEN_KEEPALIVE int mvmWidth() { return shown().width; }
EMSCRIPTEN_KEEPALIVE int mvmHeight() { return shown().height; }

// The presets' names in Spanish, context "Mapas", in the examples' order.
EMSCRIPTEN_KEEPALIVE const char* mvmPresets()
{
    Json names = Json::array();
    for (const MapSet& set : mapPresets())
        names.push_back(set.name);
    return shown().answer(names.dump());
}

EMSCRIPTEN_KEEPALIVE int mvmChoose(int preset)
{
    if (preset < 0 || preset >= mvmPresetCount())
        return 0;
    shown().take(mapPresets()[static_cast<std::size_t>(preset)], preset);
    return 1;
}

// A trevanos-mapas file's bytes: read as the desktop reads one, or refused
// in its one line (mvmRefused) with nothing changed.
EMSCRIPTEN_KEEPALIVE int mvmOpen(const char* bytes, int length)
{
    MapsRead read = readMaps(std::string_view(bytes, static_cast<std::size_t>(std::max(0, length))));
    if (!read.set) {
        shown().refused = read.why;
        return 0;
    }
    shown().take(*read.set, -1);
    return 1;
}
EMSCRIPTEN_KEEPALIVE const char* mvmRefused()
{
    const Wording& w = shown().refused;
    std::vector<TextPart> parts;
    for (const std::string& arg : w.args)
        parts.push_back(wordsPart(arg));
    return shown().answer(pageText(translatable("Generador", w.text ? w.text : "", std::move(parts)), NumberMarks{}).dump());
}

// The seed, from 1 to 999 999 999 as the chaos game's; any other is refused.
EMSCRIPTEN_KEEPALIVE int mvmSetSeed(double seed)
{
    if (!(seed >= 1 && seed <= kMaxSeed) || seed != std::floor(seed))
        return 0;
    shown().seed = static_cast<std::uint64_t>(seed);
    return 1;
}
EMSCRIPTEN_KEEPALIVE void mvmAnotherSeed(double unit)
{
    mvmSetSeed(1 + std::floor(std::clamp(unit, 0.0, 1.0) * (kMaxSeed - 1)));
}

// The points of the set shown, its longer side `side` pixels.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mvmShownPoints(int count, int side)
{
    if (count < 1 || side < 1)
        return nullptr;
    return plotted(shown().fractal->maps(), shown().seed, count, side);
}

EMSCRIPTEN_KEEPALIVE int mvmLevel() { return shown().level; }
EMSCRIPTEN_KEEPALIVE int mvmHighest() { return shown().fractal->highest(); }
EMSCRIPTEN_KEEPALIVE void mvmSetLevel(int level) { shown().level = std::clamp(level, 1, shown().fractal->highest()); }

// The level shown, its copies coloured by map, with the desktop's layout at
// the page's scale; its size in mvmLevelWidth() x mvmLevelHeight().
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mvmLevelPicture(double scale)
{
    Shown& s = shown();
    s.levelPixels = levelStrip(*s.fractal, {s.level}, scale, true);
    return asRgba(s.levelPixels, s.levelRgba);
}
EMSCRIPTEN_KEEPALIVE int mvmLevelWidth() { return shown().levelPixels.width; }
EMSCRIPTEN_KEEPALIVE int mvmLevelHeight() { return shown().levelPixels.height; }

// The set's name, the seed, what the level is beside the points and the
// dimension's sentence, texts of the core in a language's marks.
EMSCRIPTEN_KEEPALIVE const char* mvmTexts(const char* language)
{
    const Shown& s = shown();
    const NumberMarks marks = numberMarks(language);
    const FractalName name = s.fractal->name();
    const std::vector<CoreText> explained = s.fractal->sheetExplanation();
    return shown().answer(Json{{"name", pageText(translatable(name.context, name.spanish), marks)},
                               {"preset", s.preset},
                               {"seed", static_cast<double>(s.seed)},
                               {"level", s.level},
                               {"highest", s.fractal->highest()},
                               {"caption", explained.empty() ? Json() : pageText(explained.back(), marks)},
                               {"dimension", pageText(s.fractal->measuresNote(), marks)}}
                              .dump());
}

// The level as the desktop's SVG file, the title already in the page's language.
EMSCRIPTEN_KEEPALIVE const char* mvmSvg(const char* title)
{
    VectorSurface picture1;
    shown().fractal->draw(picture1, shown().level);
    return shown().answer(svgText(picture1.finish(), kFigureCanvasWidth, kFigureCanvasHeight, title));
}

// The set shown as its file, for the page's test to read back.
EMSCRIPTEN_KEEPALIVE const char* mvmFile() { return shown().answer(writeMaps(shown().fractal->maps())); }

}  // extern "C"
