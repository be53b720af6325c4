#include <QByteArray>
#include <string>
#include <vector>

#include "console.h"
#include "measure/measure_table.h"
#include "measure/spanish_numbers.h"
#include "render_modes.h"

namespace trevanos {

namespace {

// Characters, not bytes: "∞" and "Á" take one column each.
std::size_t columns(const std::string& s)
{
    std::size_t n = 0;
    for (const char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    return n;
}

std::vector<std::vector<std::string>> cellsOf(const std::string& tabs)
{
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (start < tabs.size()) {
        const std::size_t end = tabs.find('\n', start);
        const std::string line = tabs.substr(start, end - start);
        std::vector<std::string> cells;
        std::size_t from = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
            cells.push_back(line.substr(from, tab - from));
            from = tab + 1;
        }
        cells.push_back(line.substr(from));
        rows.push_back(cells);
        start = end == std::string::npos ? tabs.size() : end + 1;
    }
    return rows;
}

// The spreadsheet's text with its columns lined up, for a person to read.
std::string aligned(const std::string& tabs)
{
    const auto rows = cellsOf(tabs);
    std::vector<std::size_t> widths;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths.push_back(0);
            widths[i] = std::max(widths[i], columns(row[i]));
        }
    std::string out;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size())
                line += std::string(widths[i] - columns(row[i]) + 2, ' ');
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace

// The table the "Medidas" window shows: as CSV for programs, or lined up in
// Spanish for people, with the formulas and the dimension under it.
int printMeasures(const RenderRequest& r)
{
    const MeasureTable t = measureTable(*r.figure);
    if (r.csv)
        return printOut(QByteArray::fromStdString(tableCsv(t)));
    const FigureFacts& f = t.facts;
    std::string out = aligned(tableTabs(t));
    out += "\nl = " + decimalComma(f.l, 0) + " twips, " + f.lMeaning + ".\n";
    out += f.piezasName + ": " + f.piezasFormula + "; cada pieza: " + f.piezaFormula + "; " + f.totalName + ": " +
           f.totalFormula + (f.areaFormula.empty() ? "" : "; área: " + f.areaFormula) + ".\n";
    out += "Dimensión de semejanza: " + f.dimension.formula() + " ≈ " + decimalComma(f.dimension.value(), 4) + " (" +
           f.dimension.how + ").\n";
    out += f.note + "\n";
    return printOut(QByteArray::fromStdString(out));
}

}  // namespace trevanos
