// What the page saves and tabulates, from the same code as the desktop: the
// figure as the desktop's SVG, and the table of measures with its facts.
// Kept apart from page_api.cpp, which draws: these need no state of the
// window's, only the figure and level the page asks for.

#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "animation/figure_as_shown.h"
#include "canvas/twips.h"
#include "figures/figure_table.h"
#include "fractal/figure_fractal.h"
#include "page_shown.h"
#include "page_text.h"
#include "measure/measure_table.h"
#include "measure/number_text.h"
#include "picture/svg_text.h"
#include "picture/vector_surface.h"

using namespace trevanos;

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

std::string quoted(const std::string& s)
{
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// A number cell for the page to write in its language: the value and its
// decimals (decimalsFor, as the desktop's cells), "∞" as text, null where
// there is nothing. Marked so that rowCells' text cells stay apart; the marks
// are the page's to choose.
constexpr char kNumberCell = '\x01';
std::string numberCell(const std::optional<double>& v, NumberMarks)
{
    if (!v)
        return kNumberCell + std::string("null");
    if (std::isinf(*v))
        return kNumberCell + quoted("∞");
    return kNumberCell + std::string("[") + number(*v) + "," + std::to_string(decimalsFor(*v)) + "]";
}

std::string row(const std::vector<std::string>& cells)
{
    std::string out = "[";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        out += i == 0 ? "" : ",";
        out += !cells[i].empty() && cells[i][0] == kNumberCell ? cells[i].substr(1) : quoted(cells[i]);
    }
    return out + "]";
}

}  // namespace

extern "C" {

// The figure at a level as the desktop's SVG file, the title already in the
// page's language ("Curva dragón, nivel 10").
EMSCRIPTEN_KEEPALIVE const char* mvSvg(int code, int level, int previous, const char* title)
{
    VectorSurface picture1;
    drawFigureAsShown(picture1, figureAt(code), Int16(level), previous != 0);
    answer() = svgText(picture1.finish(), kFigureCanvasWidth, kFigureCanvasHeight, title);
    return answer().c_str();
}

// The figure's table of measures as JSON: "rows", each the desktop's
// cells (lengths in cm, areas in cm², exact values in multiples of ℓ; numbers
// as [value, decimals]), the columns as drawn only with drawn, the limit's
// last; and "facts", the dimension's formula and value for the table's last row.
EMSCRIPTEN_KEEPALIVE const char* mvMeasures(int code, int drawn)
{
    const MeasureTable t = measureTable(figureAt(code));
    const FigureFacts& f = t.facts;
    std::string out = "{\"rows\":[";
    for (std::size_t k = 0; k < t.rows.size(); ++k)
        out += (k == 0 ? "" : ",") + row(rowCells(t.rows[k], kCoreMarks, numberCell, drawn != 0));
    out += "],\"facts\":{";
    out += "\"dimensionFormula\":" + quoted(f.dimension.formula()) + ",\"dimension\":" + number(f.dimension.value()) +
           "}}";
    answer() = out;
    return answer().c_str();
}

// The note under the figure's table, as the desktop's window writes it: a
// text of the core (page_text.h) in a language's marks, rich text whose
// parts are plain words.
EMSCRIPTEN_KEEPALIVE const char* mvMeasuresNote(int code, const char* language)
{
    answer() = pageText(FigureFractal(figureAt(code)).measuresNote(), numberMarks(language)).dump();
    return answer().c_str();
}

// The table's short column titles as the desktop's window shows them, for
// the page to translate: {"context": …, "titles": [Spanish, …]}, the
// columns as drawn only with drawn.
EMSCRIPTEN_KEEPALIVE const char* mvMeasureTitles(int drawn)
{
    std::string out = "{\"context\":" + quoted(kColumnTitles) + ",\"titles\":[";
    for (const MeasureColumn& c : shownColumns(drawn != 0))
        out += (out.back() == '[' ? "" : ",") + quoted(c.title);
    answer() = out + "]}";
    return answer().c_str();
}

// What a file of what is shown holds, as the desktop names it (Fractal::
// fileStem): Spanish, in the context "Saving" ("medidas" for the table,
// what=3), or empty where the file shows one level and is named by it.
EMSCRIPTEN_KEEPALIVE const char* mvFileHolds(int generator, int what)
{
    const ShownFractal shown = pageShown(generator);
    if (!shown || what < 0 || what > static_cast<int>(SavedFile::Table))
        return "";
    const FileStemWords words = shown.fractal->fileStem(static_cast<SavedFile>(what), shown.nivel);
    return words.holds ? words.holds : "";
}

}  // extern "C"
