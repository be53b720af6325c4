// The table of measures of what is shown as a spreadsheet takes it: the rows
// the desktop copies and saves, their headers and the dimension's name in
// Spanish for the page to translate, then the text to copy and the .csv file
// written by the desktop's own writer.

#include <emscripten.h>

#include <string>

#include <nlohmann/json.hpp>

#include "fractal/fractal.h"
#include "measure/measure_table.h"
#include "measure/number_text.h"
#include "measure/sheet_text.h"
#include "page_shown.h"

using namespace trevanos;
using Json = nlohmann::json;

namespace {

std::string& answer()
{
    static std::string text;
    return text;
}

const char* answered(std::string s)
{
    answer() = std::move(s);
    return answer().c_str();
}

SheetRows sheetOf(const char* json)
{
    const Json rows = Json::parse(json, nullptr, false);
    return rows.is_array() ? rows.get<SheetRows>() : SheetRows{};
}

}  // namespace

extern "C" {

// The built-in figure shown or the pupil's generator: [headers, rows…,
// dimension], numbers in a language's marks as a spreadsheet reads them; the
// headers and the dimension's first cell are Spanish, in the context "Medidas".
EMSCRIPTEN_KEEPALIVE const char* mvSheet(int generator, const char* language)
{
    const ShownFractal shown = pageShown(generator);
    if (!shown)
        return answered("[]");
    const NumberMarks marks = numberMarks(language);
    const MeasureTable& t = shown.fractal->measures();
    SheetRows rows{rowHeaders()};
    for (const MeasureRow& r : t.rows)
        rows.push_back(rowCells(r, marks, spreadsheetCell));
    const std::vector<std::string> d = dimensionCells(t.facts);
    rows.push_back({d[0], formulaText(d[1], marks), fixedNumber(t.facts.dimension.value(), 4, marks)});
    return answered(Json(rows).dump());
}

// The rows, translated, for the clipboard and for a .csv file in a language.
EMSCRIPTEN_KEEPALIVE const char* mvSheetTabs(const char* rows) { return answered(tabbedText(sheetOf(rows))); }
EMSCRIPTEN_KEEPALIVE const char* mvSheetCsv(const char* rows, const char* language)
{
    return answered(spreadsheetCsv(sheetOf(rows), numberMarks(language)));
}

}  // extern "C"
