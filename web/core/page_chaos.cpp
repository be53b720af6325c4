// "Juego del caos" on the page: the desktop's game, its rules, its picture
// of the points and its sentences. The page draws the board it is handed,
// rolls the die for the eye and passes clicks and drags on; every rule is
// here or below.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chaos/chaos_game.h"
#include "chaos/chaos_picture.h"
#include "chaos/chaos_presets.h"
#include "chaos/chaos_text.h"
#include "fractal/copy_colours.h"
#include "measure/number_text.h"
#include "page_text.h"

using namespace trevanos;
using Json = nlohmann::json;

namespace {

constexpr std::uint64_t kFirstSeed = 2024;  // the window's first seed: the same first game on both
constexpr int kMaxSeed = 999'999'999;

struct Playing {
    ChaosGame game{presetSetup(ChaosPreset::Triangle), kFirstSeed};
    bool moveShown = false;
    int width = 0;
    int height = 0;
    std::unique_ptr<ChaosPicture> picture;
    std::vector<std::uint32_t> rgba;
    std::string text;

    // The board fitted again around the targets, as after a drop or a new game.
    void refit()
    {
        if (width < 1 || height < 1)
            return;
        // Points of two pixels and more on a large board, so that a class sees them.
        const int dot = std::max(1, static_cast<int>(std::lround(std::min(width, height) / 400.0)));
        picture = std::make_unique<ChaosPicture>(ChaosFrame(width, height, game.framed()), kWhite, dot);
    }

    void started()
    {
        moveShown = false;
        refit();
    }

    const char* answer(std::string s)
    {
        text = std::move(s);
        return text.c_str();
    }
};

Playing& playing()
{
    static Playing p;
    return p;
}

Json pixelsOf(const Playing& p, ChaosPoint at)
{
    const ChaosPoint q = p.picture->frame().toPixels(at);
    return Json::array({q.x, q.y});
}

std::string hex(Rgb c)
{
    static const char* digits = "0123456789abcdef";
    std::string s = "#";
    for (const int v : {c.r, c.g, c.b}) {
        s += digits[(v >> 4) & 15];
        s += digits[v & 15];
    }
    return s;
}

}  // namespace

extern "C" {

// The board's size in pixels: the points are plotted again at it.
EMSCRIPTEN_KEEPALIVE void mvcSize(int width, int height)
{
    Playing& p = playing();
    if (width == p.width && height == p.height && p.picture)
        return;
    p.width = width;
    p.height = height;
    p.refit();
}

EMSCRIPTEN_KEEPALIVE int mvcChoosePreset(int index)
{
    if (index < 0 || index >= static_cast<int>(kChaosPresets.size()))
        return 0;
    playing().game.setSetup(presetSetup(kChaosPresets[static_cast<std::size_t>(index)]));
    playing().started();
    return 1;
}

// The controls as the pupil set them: the corners' number (a new number
// places them round a regular polygon again, the same keeps them where they
// were dragged), the fraction's choice (typed is used by the typed choice
// alone, kept within the window's bounds), the rule and the extra targets.
// The game starts again. A set of maps has no polygon: these controls rest,
// as the window's do, and change nothing.
EMSCRIPTEN_KEEPALIVE void mvcSetup(int corners, int ratioChoice, double typed, int rule, int midpoints, int centre)
{
    Playing& p = playing();
    ChaosSetup s = p.game.setup();
    if (s.maps)
        return;
    corners = std::clamp(corners, kMinVertices, kMaxVertices);
    if (static_cast<int>(s.vertices.size()) != corners)
        s.vertices = regularPolygon(corners);
    s.ratio = std::clamp(ratioOfChoice(ratioChoice, corners, typed), 0.05, 0.95);
    s.rule = static_cast<ChaosRule>(std::clamp(rule, 0, static_cast<int>(ChaosRule::NotOpposite)));
    s.midpoints = midpoints != 0;
    s.centre = centre != 0;
    p.game.setSetup(std::move(s));
    p.started();
}

// A seed from 1 to 999 999 999, as the window's box takes it; anything else
// is refused with nothing changed.
EMSCRIPTEN_KEEPALIVE int mvcSetSeed(double seed)
{
    if (!(seed >= 1 && seed <= kMaxSeed) || seed != static_cast<double>(static_cast<std::int64_t>(seed)))
        return 0;
    playing().game.restart(static_cast<std::uint64_t>(seed));
    playing().started();
    return 1;
}
// "Otra tirada": a new seed from a number in [0, 1) the browser drew.
EMSCRIPTEN_KEEPALIVE void mvcAnotherSeed(double unit)
{
    mvcSetSeed(1 + std::floor(std::clamp(unit, 0.0, 1.0) * (kMaxSeed - 1)));
}
EMSCRIPTEN_KEEPALIVE void mvcRestart()
{
    playing().game.restart(playing().game.seed());
    playing().started();
}

// One throw: its face, for the die to land on; 0 once the game is full. The
// move is told and drawn once the die has landed (mvcLanded).
EMSCRIPTEN_KEEPALIVE int mvcThrow()
{
    Playing& p = playing();
    if (p.game.full())
        return 0;
    p.moveShown = false;
    return p.game.move().face;
}
EMSCRIPTEN_KEEPALIVE void mvcLanded() { playing().moveShown = true; }

// 10, 100, 10 000 throws at once.
EMSCRIPTEN_KEEPALIVE void mvcPlay(int moves)
{
    playing().game.play(std::max(0, moves));
    playing().moveShown = false;
}
// A step of "Hasta que pare": 0 once the game is full, and the running stops.
EMSCRIPTEN_KEEPALIVE int mvcRun()
{
    Playing& p = playing();
    p.game.play(runStep(p.game));
    p.moveShown = false;
    return p.game.full() ? 0 : 1;
}

// The corner within `reach` pixels of a place on the board, or -1.
EMSCRIPTEN_KEEPALIVE int mvcCornerAt(double x, double y, double reach)
{
    const Playing& p = playing();
    return p.picture ? vertexNear(p.picture->frame(), p.game.setup().vertices, {x, y}, reach) : -1;
}
// A corner dragged to a place on the board, kept on it: the board keeps its
// scale until the drop (mvcDropped), so that the corner stays under the finger.
EMSCRIPTEN_KEEPALIVE void mvcDrag(int corner, double x, double y)
{
    Playing& p = playing();
    if (!p.picture || corner < 0 || corner >= static_cast<int>(p.game.setup().vertices.size()))
        return;
    ChaosSetup s = p.game.setup();
    s.vertices[static_cast<std::size_t>(corner)] =
        p.picture->frame().fromPixels({std::clamp(x, 0.0, double(p.width)), std::clamp(y, 0.0, double(p.height))});
    p.game.setSetup(std::move(s));
    p.moveShown = false;
}
EMSCRIPTEN_KEEPALIVE void mvcDropped() { playing().refit(); }

// The points plotted on the board's pixels, R, G, B, A, white where none fell.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mvcPixels()
{
    Playing& p = playing();
    if (!p.picture)
        return nullptr;
    p.picture->follow(p.game.dots(), kCopyColours);
    const std::vector<std::uint32_t>& argb = p.picture->pixels();
    p.rgba.resize(argb.size());
    for (std::size_t k = 0; k < argb.size(); ++k) {
        const std::uint32_t c = argb[k];
        p.rgba[k] = (c & 0xFF00FF00u) | ((c >> 16) & 0xFFu) | ((c & 0xFFu) << 16);
    }
    return reinterpret_cast<const std::uint8_t*>(p.rgba.data());
}

// What the board and the panel show, texts of the core (page_text.h) in a
// language's marks (no places before the board has a size): the corners and the targets in pixels with their
// colours, the move (while it is shown), the die's faces and the face up,
// the controls' state, the counts and the triangle's area at some levels.
EMSCRIPTEN_KEEPALIVE const char* mvcScene(const char* language, int rolling, int areaLevels)
{
    Playing& p = playing();
    const ChaosGame& g = p.game;
    const NumberMarks marks = numberMarks(language);
    // Places only once the board has a size; the words before it too.
    Json corners = Json::array();
    Json targets = Json::array();
    for (std::size_t k = 0; p.picture && k < g.setup().vertices.size(); ++k)
        corners.push_back(pixelsOf(p, g.setup().vertices[k]));
    for (std::size_t k = 0; p.picture && k < g.targets().size(); ++k)
        targets.push_back({{"at", pixelsOf(p, g.targets()[k])}, {"colour", hex(kCopyColours[k % kCopyColours.size()])}});
    Json move = nullptr;
    const auto& m = g.lastMove();
    if (p.picture && m && p.moveShown && rolling == 0)
        move = {{"from", pixelsOf(p, m->from)}, {"to", pixelsOf(p, m->to)}, {"target", m->target}};
    Json rows = Json::array();
    for (const ChaosCountRow& r : countRows(g))
        rows.push_back({pageText(r.target, marks), wholeNumber(r.count, marks),
                        r.percent >= 0 ? fixedNumber(r.percent, 1, marks) + " %" : ""});
    const bool area = showsTriangleArea(g);
    return p.answer(Json{{"corners", corners},
                         {"targets", targets},
                         {"move", move},
                         {"faces", dieFaces(static_cast<int>(g.targets().size()))},
                         {"face", m ? m->face : 0},
                         {"die", pageText(dieText(g), marks)},
                         {"said", pageText(moveText(g, rolling != 0, p.moveShown), marks)},
                         {"heading", pageText(countsHeading(g), marks)},
                         {"rows", rows},
                         {"area", area ? pageText(triangleAreaText(std::clamp(areaLevels, 0, 12)), marks) : Json()},
                         {"preset", presetOf(g.setup())},
                         {"maps", g.setup().maps.has_value()},
                         {"cornerCount", static_cast<int>(g.setup().vertices.size())},
                         {"ratioChoice", ratioChoiceOf(g.setup())},
                         {"ratio", g.setup().ratio},
                         {"rule", static_cast<int>(g.setup().rule)},
                         {"midpoints", g.setup().midpoints},
                         {"centre", g.setup().centre},
                         {"seed", static_cast<double>(g.seed())},
                         {"points", g.dots().size()},
                         {"full", g.full()}}
                        .dump());
}

}  // extern "C"
