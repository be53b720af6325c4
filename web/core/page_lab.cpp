// The box-counting lab on the page: what is shown counted as the window's
// lab counts it, the points of its log-log chart and the fitted line, its
// slope beside the similarity dimension and the note on why they differ, the
// words the core's for the page to translate.

#include <emscripten.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "fractal/count_notes.h"
#include "measure/box_chart.h"
#include "page_shown.h"
#include "page_text.h"

using namespace trevanos;
using Json = nlohmann::json;

namespace {

// The window's lab counts on this mask first.
constexpr int kLabMask = 4096;

struct Lab {
    std::shared_ptr<const Fractal> fractal;
    int nivel = 0;
    BoxCountResult result;
    std::string text;
};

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
        l.result = shown.fractal->boxCount(nivel, kLabMask).result;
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

}  // extern "C"
