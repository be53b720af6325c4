// Medidas for the class on the page, as the desktop's window projects it:
// the levels around the one shown and the limit, each measure exact as the
// power it grows by and its fraction, and the chart of the total and the
// area level by level, in which the area levels off and the length does
// not; and the sentences on why the measures as drawn differ. The core gives
// every number and Spanish word; the page translates and draws.

#include <emscripten.h>

#include <algorithm>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "canvas/twips.h"
#include "figures/figure_table.h"
#include "measure/drawn_measures.h"
#include "measure/measure_table.h"
#include "measure/power_forms.h"

using namespace trevanos;
using Json = nlohmann::json;

namespace {

std::string& answer()
{
    static std::string text;
    return text;
}

const Figure& figureAt(int code)
{
    const Figure* f = figureByCode(code);
    return f ? *f : kFigures.front();
}

// Each figure measured once: the class's table follows every level change.
const MeasureTable& exactTable(const Figure& figure)
{
    static std::map<int, MeasureTable> tables;
    auto found = tables.find(figure.code());
    if (found == tables.end())
        found = tables.emplace(figure.code(), measureTable(figure, false)).first;
    return found->second;
}

// A series of the chart: its name (Spanish, context "Medidas"), a value a
// level, the top of its axis and the decimals of its labels, as the
// desktop's axes.
Json series(const char* name, const Json& values, double highest)
{
    return {{"name", name}, {"values", values}, {"top", highest > 0 ? highest * 1.05 : 1.0}, {"decimals", highest >= 10 ? 0 : 1}};
}

}  // namespace

extern "C" {

// {"headers": [Spanish], "rows": [[cell…]…] the levels classLevels gives and
// the limit, "marked": the row of the level shown or -1, "chart": {"axis":
// its name, "levels": [1…], "ticks": labels on each value axis, "total":
// series, "area": series or null}}.
EMSCRIPTEN_KEEPALIVE const char* mvMeasuresClass(int code, int nivel)
{
    const MeasureTable& t = exactTable(figureAt(code));
    const int levels = static_cast<int>(t.rows.size()) - 1;
    const LevelSpan span = classLevels(levels, nivel);
    Json rows = Json::array();
    int marked = -1;
    for (int n = span.first; n <= span.last; ++n) {
        if (n == nivel)
            marked = static_cast<int>(rows.size());
        rows.push_back(classCells(t.rows[static_cast<std::size_t>(n - 1)]));
    }
    rows.push_back(classCells(t.rows.back()));

    Json levelNumbers = Json::array();
    Json totals = Json::array();
    Json areas = Json::array();
    double highestTotal = 0;
    double highestArea = 0;
    for (const MeasureRow& r : t.rows) {
        if (r.limit())
            continue;
        levelNumbers.push_back(r.nivel);
        const double cm = r.total * kCmPerTwip;
        totals.push_back(cm);
        highestTotal = std::max(highestTotal, cm);
        if (r.area) {
            const double cm2 = *r.area * kCmPerTwip * kCmPerTwip;
            areas.push_back(cm2);
            highestArea = std::max(highestArea, cm2);
        }
    }
    const auto& names = measureColumns();
    Json chart{{"axis", names[0].name},
               {"levels", levelNumbers},
               {"ticks", 5},
               {"total", series(names[7].name, totals, highestTotal)},
               {"area", areas.empty() ? Json() : series(names[10].name, areas, highestArea)}};
    answer() = Json{{"headers", classHeaders()}, {"rows", rows}, {"marked", marked}, {"chart", chart}}.dump();
    return answer().c_str();
}

// Why the measures as drawn differ from the exact ones: Spanish sentences in
// the context "Medidas", the snowflake's shrinking drawing among them.
EMSCRIPTEN_KEEPALIVE const char* mvDrawnNote(int code)
{
    answer() = Json(drawnNote(&figureAt(code))).dump();
    return answer().c_str();
}

}  // extern "C"
