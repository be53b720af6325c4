// "Haz tu fractal" on the page: the desktop's editor model, its presets, the
// figure at a level and its dimension, a file opened and one to download.
// The page turns pointer and keys into the model's actions and draws the
// scene it is handed; every rule is here or below.

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "canvas/twips.h"
#include "generator/editor_model.h"
#include "generator/exact_guess.h"
#include "generator/generator_curve.h"
#include "generator/generator_dimension.h"
#include "generator/generator_file.h"
#include "generator/lesson_order.h"
#include "page_presets.h"
#include "page_shown.h"
#include "fractal/generator_fractal.h"
#include "fractal/table_notes.h"
#include "page_text.h"
#include "raster/raster_surface.h"

using namespace trevanos;
using Json = nlohmann::json;

namespace {

constexpr int kFirstLevel = 4;  // where a new generator is shown, as on the desktop

struct Preset {
    std::string file;
    Generator generator;
};

struct Editing {
    EditorModel model;
    std::vector<Preset> presets;
    int level = kFirstLevel;
    int highest = 1;
    bool previous = false;  // the level before shown faint under the level
    Wording refused;
    std::string text;
    std::vector<std::uint32_t> rgba;

    Editing()
    {
        for (const EmbeddedFile& f : embeddedPresets())
            if (GeneratorRead read = readGenerator(f.bytes); read.generator)
                presets.push_back({std::string(f.name), std::move(*read.generator)});
        std::stable_sort(presets.begin(), presets.end(), [](const Preset& a, const Preset& b) {
            return lessonRank(a.file) != lessonRank(b.file) ? lessonRank(a.file) < lessonRank(b.file) : a.file < b.file;
        });
        if (!presets.empty())
            model.replace(presets.front().generator);
        model.forgetChanges();
        follow();
    }

    void follow()
    {
        highest = highestLevel(model.generator());
        level = std::clamp(level, 1, highest);
    }

    // 0 nothing happened, 1 the generator changed, 2 refused: mvgRefused says why.
    int react(const Reaction& r)
    {
        if (!r.refused.empty()) {
            refused = r.refused;
            return 2;
        }
        if (r.changed)
            follow();
        return r.changed ? 1 : 0;
    }

    const char* answer(std::string s)
    {
        text = std::move(s);
        return text.c_str();
    }
};

Editing& editing()
{
    static Editing e;
    return e;
}

Json place(const EditorModel& m, Point p)
{
    const Place at = m.placeOf(p);
    return Json::array({at.x, at.y});
}

}  // namespace

ShownFractal trevanos::pageGenerator()
{
    return {std::make_shared<GeneratorFractal>(editing().model.generator()), editing().level, editing().previous};
}
const Generator& trevanos::pageGeneratorModel() { return editing().model.generator(); }

void trevanos::pageTakeGenerator(const Generator& g, int level, bool previous)
{
    Editing& e = editing();
    if (e.model.generator() != g)
        e.react(e.model.replace(g));
    e.follow();
    e.level = std::clamp(level, 1, e.highest);
    e.previous = previous;
}

extern "C" {

// The presets as [[file, name], …], names in Spanish as the files give them
// (empty where a file has none), in the lessons' order.
EMSCRIPTEN_KEEPALIVE const char* mvgPresets()
{
    Json out = Json::array();
    for (const Preset& p : editing().presets)
        out.push_back({p.file, p.generator.name});
    return editing().answer(out.dump());
}

EMSCRIPTEN_KEEPALIVE int mvgChoosePreset(int index)
{
    Editing& e = editing();
    if (index < 0 || index >= static_cast<int>(e.presets.size()))
        return 0;
    return e.react(e.model.replace(e.presets[static_cast<std::size_t>(index)].generator));
}

// A generator file's bytes: read as the desktop reads one, or refused in its
// one line with nothing changed.
EMSCRIPTEN_KEEPALIVE int mvgOpen(const char* bytes, int length)
{
    Editing& e = editing();
    GeneratorRead read = readGenerator(std::string_view(bytes, static_cast<std::size_t>(std::max(0, length))));
    if (!read.generator)
        return e.react({false, read.why});
    return e.react(e.model.replace(*read.generator));
}

// The sentence of the last refusal, its words from outside put in whole after
// it is translated, as the desktop puts them.
EMSCRIPTEN_KEEPALIVE const char* mvgRefused()
{
    const Wording& w = editing().refused;
    std::vector<TextPart> parts;
    for (const std::string& arg : w.args)
        parts.push_back(wordsPart(arg));
    return editing().answer(pageText(translatable("Generador", w.text ? w.text : "", std::move(parts)), NumberMarks{}).dump());
}

// The editor's actions, at places in its own pixels.
EMSCRIPTEN_KEEPALIVE void mvgEditorSize(double width, double height) { editing().model.resize(width, height); }
EMSCRIPTEN_KEEPALIVE int mvgPress(double x, double y, int secondary)
{
    return editing().react(editing().model.press({x, y}, secondary ? Button::Secondary : Button::Primary));
}
EMSCRIPTEN_KEEPALIVE int mvgMove(double x, double y) { return editing().react(editing().model.move({x, y})); }
EMSCRIPTEN_KEEPALIVE int mvgRelease() { return editing().react(editing().model.release()); }
EMSCRIPTEN_KEEPALIVE int mvgDelete() { return editing().react(editing().model.deleteSelected()); }
// The pupil's name for the fractal, UTF-8, as the desktop's "Nombre" takes it.
EMSCRIPTEN_KEEPALIVE int mvgRename(const char* name) { return editing().react(editing().model.rename(name)); }
EMSCRIPTEN_KEEPALIVE int mvgUndo() { return editing().react(editing().model.undo()); }
EMSCRIPTEN_KEEPALIVE int mvgRedo() { return editing().react(editing().model.redo()); }
EMSCRIPTEN_KEEPALIVE int mvgSetLattice(int kind, int divisions)
{
    if (kind < 0 || kind > static_cast<int>(LatticeKind::Free))
        return 0;
    return editing().react(editing().model.setLattice({static_cast<LatticeKind>(kind), divisions}));
}
EMSCRIPTEN_KEEPALIVE int mvgSetInitiator(int initiator)
{
    if (initiator < 0 || initiator > static_cast<int>(Initiator::Square))
        return 0;
    return editing().react(editing().model.setInitiator(static_cast<Initiator>(initiator)));
}

// What the editor shows, in its pixels: the lattice's dots, the next level
// faint, each segment with its mark (0 replaced, 1 kept, 2 mirrored), the
// points with the ends first and last, and the choices the controls show.
EMSCRIPTEN_KEEPALIVE const char* mvgScene()
{
    Editing& e = editing();
    const EditorModel& m = e.model;
    const Generator& g = m.generator();
    Json dots = Json::array();
    for (const Point& p : m.latticeDots())
        dots.push_back(place(m, p));
    Generator onSegment = g;
    onSegment.initiator = Initiator::Segment;
    Json next = Json::array();
    Curve(onSegment).walk(3, [&](Point a, Point b) { next.push_back({place(m, a), place(m, b)}); });
    const std::vector<Point> all = g.points();
    Json segments = Json::array();
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
        segments.push_back({place(m, all[i]), place(m, all[i + 1]), static_cast<int>(g.marks[i])});
    Json points = Json::array();
    for (const Point& p : all)
        points.push_back(place(m, p));
    return e.answer(Json{{"dots", dots},
                         {"next", next},
                         {"segments", segments},
                         {"points", points},
                         {"selected", m.selectedPoint()},
                         {"canUndo", m.canUndo()},
                         {"canRedo", m.canRedo()},
                         {"initiator", static_cast<int>(g.initiator)},
                         {"lattice", static_cast<int>(g.lattice.kind)},
                         {"divisions", g.lattice.divisions},
                         {"name", g.name}}
                        .dump());
}

// The level shown, from 1 to the highest the stroke budget allows.
EMSCRIPTEN_KEEPALIVE int mvgLevel() { return editing().level; }
EMSCRIPTEN_KEEPALIVE int mvgHighest() { return editing().highest; }
EMSCRIPTEN_KEEPALIVE void mvgSetLevel(int level) { editing().level = std::clamp(level, 1, editing().highest); }
// "Comparar con el nivel anterior" for the pupil's figure, as P in the
// projector turns it on and off for a built-in one.
EMSCRIPTEN_KEEPALIVE void mvgShowPrevious(int on) { editing().previous = on != 0; }
EMSCRIPTEN_KEEPALIVE int mvgShowsPrevious() { return editing().previous ? 1 : 0; }

// The figure at its level on the figure canvas's view, as mvRender's.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mvgRender(int width, int height, double scale, double x, double y,
                                                   double penScale)
{
    Editing& e = editing();
    RasterSurface picture1(PixelSize{width, height}, scale, ViewOrigin{x, y}, kCanvasGrey, kRed, penScale);
    const ShownFractal shown = trevanos::pageGenerator();
    shown.fractal->draw(picture1, shown.nivel, shown.previous);
    const PixelBuffer& buffer = picture1.pixels();
    e.rgba.resize(buffer.pixels.size());
    for (std::size_t k = 0; k < e.rgba.size(); ++k) {
        const std::uint32_t p = buffer.pixels[k];
        e.rgba[k] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    }
    return reinterpret_cast<const std::uint8_t*>(e.rgba.data());
}

// The similarity dimension's sentence as the window writes it, a text of the
// core (page_text.h) in a language's marks.
EMSCRIPTEN_KEEPALIVE const char* mvgDimension(const char* language)
{
    const GeneratorDimension d = dimensionOf(editing().model.generator());
    return editing().answer(pageText(dimensionSentence(d), numberMarks(language)).dump());
}

// The file the desktop saves under the name it suggests, which is the
// generator's: the generator keeps its name.
EMSCRIPTEN_KEEPALIVE const char* mvgFile() { return editing().answer(writeGenerator(editing().model.generator())); }

}  // extern "C"
