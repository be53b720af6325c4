// The box-counting lab on the page: what is shown counted as the window's
// lab counts it; the boxes of one size on the figure, shaded from the count's
// own mask, the table of sizes and counts and the way without logarithms;
// the points of its log-log chart and the fitted line, its slope beside the
// similarity dimension and the note on why they differ, the words the core's
// for the page to translate.

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fractal/count_notes.h"
#include "measure/box_cells.h"
#include "measure/box_chart.h"
#include "page_rgba.h"
#include "page_shown.h"
#include "page_text.h"

using namespace trevanos;
using Json = nlohmann::json;

namespace {

// The window's lab counts on this mask first.
constexpr int kLabMask = 4096;

// The window's grid view: the figure in black on white, the boxes that hold
// part of it shaded, the grid's lines while they stand apart.
constexpr Rgb kFigureInk{0, 0, 0};
constexpr Rgb kShade{255, 170, 0};
constexpr int kShadeAlpha = 150;
constexpr Rgb kGridLine{0, 90, 200};
constexpr int kClosestLines = 4;

struct Lab {
    std::shared_ptr<const Fractal> fractal;
    int nivel = 0;
    std::shared_ptr<const BoxMask> mask;
    BoxCountResult result;
    std::string text;
    std::vector<std::uint32_t> rgba;
};

std::uint32_t pixel(Rgb c) { return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

std::uint8_t blend(std::uint8_t under, std::uint8_t over)
{
    return static_cast<std::uint8_t>((over * kShadeAlpha + under * (255 - kShadeAlpha) + 127) / 255);
}

Lab& lab()
{
    static Lab l;
    return l;
}

}  // namespace

extern "C" {

// Counts the figure shown, or the pupil's generator, at the level shown,
// lowered to the deepest whose count takes about a second, unless that is
// the count last made. Returns the level counted; 0 where nothing is shown.
EMSCRIPTEN_KEEPALIVE int mvLabCount(int generator)
{
    const ShownFractal shown = pageShown(generator);
    if (!shown)
        return 0;
    Lab& l = lab();
    const int nivel = shown.fractal->countableLevel(shown.nivel, kLabMask);
    if (!(l.fractal && l.fractal->sameAs(*shown.fractal) && l.nivel == nivel)) {
        MaskCount counted = shown.fractal->boxCount(nivel, kLabMask);
        l.mask = std::move(counted.mask);
        l.result = std::move(counted.result);
        l.fractal = shown.fractal;
        l.nivel = nivel;
    }
    return nivel;
}

// The count last made, in a language's marks: {"level", "side", "slope" (a
// text), "value" (the slope), "note", "points": [[log(1/side), log boxes,
// fitted]…], "line": its two ends or none, "axes": {"x", "y"}: [from, to,
// step]}, logarithms in base 10.
EMSCRIPTEN_KEEPALIVE const char* mvLab(const char* language)
{
    Lab& l = lab();
    if (!l.fractal)
        return "{}";
    const NumberMarks marks = numberMarks(language);
    const BoxChart chart = boxChart(l.result);
    Json points = Json::array();
    for (const ChartPoint& p : chart.points)
        points.push_back({p.x, p.y, p.fitted});
    Json line = Json::array();
    if (chart.line)
        line = {{chart.line->x1, chart.line->y1}, {chart.line->x2, chart.line->y2}};
    l.text = Json{{"level", l.nivel},
                  {"side", kLabMask},
                  {"value", l.result.fit.slope},
                  {"slope", pageText(countSlopeText(l.result, l.fractal->dimension()), marks)},
                  {"note", pageText(l.fractal->countNote(l.result), marks)},
                  {"points", points},
                  {"line", line},
                  {"axes", {{"x", {chart.x.from, chart.x.to, chart.x.step}}, {"y", {chart.y.from, chart.y.to, chart.y.step}}}}}
                 .dump();
    return l.text.c_str();
}

// The boxes of side size mask pixels over the count's figure, as a square of
// device x device pixels; null before a count or for a size the mask has not.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* mvLabGrid(int size, int device)
{
    Lab& l = lab();
    if (!l.mask || size < 1 || size > l.mask->side() || device < 1)
        return nullptr;
    const int side = l.mask->side();
    // The figure through cells about a device pixel wide, as the window shows it.
    int cell = 1;
    while (cell < side && side / (2.0 * cell) >= device)
        cell *= 2;
    const int cells = side / cell;
    const std::vector<bool> figure = coarseMask(*l.mask, cell);
    const int boxes = side / size;
    const std::vector<bool> shaded = coarseMask(*l.mask, size);
    const double boxPixels = static_cast<double>(device) / boxes;
    const bool lines = boxPixels >= kClosestLines;
    const auto boxAt = [&](int p) { return std::min(boxes - 1, static_cast<int>(p / boxPixels)); };
    const auto onLine = [&](int p) { return p == 0 || p == device - 1 || boxAt(p) != boxAt(p - 1); };
    PixelBuffer out(device, device, pixel(kWhite));
    for (int y = 0; y < device; ++y) {
        std::uint32_t* row = out.row(y);
        for (int x = 0; x < device; ++x) {
            const auto at = [&](int across, int px, int py) {
                return static_cast<std::size_t>(px * across / device) * static_cast<std::size_t>(across) +
                       static_cast<std::size_t>(py * across / device);
            };
            Rgb c = figure[at(cells, x, y)] ? kFigureInk : kWhite;
            if (shaded[at(boxes, x, y)])
                c = {blend(c.r, kShade.r), blend(c.g, kShade.g), blend(c.b, kShade.b)};
            if (lines ? onLine(x) || onLine(y) : x == 0 || y == 0 || x == device - 1 || y == device - 1)
                c = kGridLine;
            row[x] = pixel(c);
        }
    }
    return asRgba(out, l.rgba);
}

// The boxes of side size in a language's marks: {"size", "boxes" that hold
// part of the figure, "all" the grid's boxes, "step": the way without
// logarithms from boxes twice as large (a text), "rows": [[side, boxes,
// times as many as the size before or null]…] the largest box first, as a
// class halves it}.
EMSCRIPTEN_KEEPALIVE const char* mvLabBoxes(int size, const char* language)
{
    Lab& l = lab();
    if (!l.mask)
        return "{}";
    std::vector<BoxCount> counts = l.result.counts;
    std::sort(counts.begin(), counts.end(), [](const BoxCount& a, const BoxCount& b) { return a.size > b.size; });
    Json rows = Json::array();
    for (std::size_t i = 0; i < counts.size(); ++i) {
        Json times;
        if (i > 0 && counts[i - 1].boxes > 0)
            times = static_cast<double>(counts[i].boxes) / static_cast<double>(counts[i - 1].boxes);
        rows.push_back({counts[i].size, counts[i].boxes, times});
    }
    const std::int64_t across = l.mask->side() / std::max(1, size);
    l.text = Json{{"size", size},
                  {"boxes", boxesWithFigure(*l.mask, size).size()},
                  {"all", across * across},
                  {"step", pageText(boxStepText(l.result, size), numberMarks(language))},
                  {"rows", rows}}
                 .dump();
    return l.text.c_str();
}

}  // extern "C"
