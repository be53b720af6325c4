#include <QByteArray>
#include <string>
#include <vector>

#include "canvas/twips.h"
#include "console.h"
#include "export/measure_words.h"
#include "export/table_text.h"
#include "fractal/figure_fractal.h"
#include "language/language.h"
#include "language/spoken_numbers.h"
#include "measure/measure_table.h"
#include "render_language.h"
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

// A number in the language spoken, as the table's own cells write it: the
// Spanish table as it always was, without thousands separators.
std::string number(double v, int decimals)
{
    const NumberMarks marks = spokenMarks();
    return fixedNumber(v, decimals, spokenLanguage() == QLatin1String("es") ? ungrouped(marks) : marks);
}

std::string said(const QString& text) { return text.toStdString(); }

}  // namespace

// The table the "Medidas" window shows: as CSV for programs, the same in every
// language, or lined up in the language asked for, for people, with the formulas and the dimension under it.
int printMeasures(const RenderRequest& r)
{
    const FigureFractal fractal(*r.figure);
    if (r.csv)
        return printMeasuresCsv(fractal);
    if (r.tabs)
        return printMeasuresTabs(fractal, r);
    std::string out;
    {
        const SpeakingFor language(r.language);
        const MeasureTable& t = fractal.measures();
        const FigureFacts& f = t.facts;
        // Spanish as it always was; another language through the window's own
        // translated table.
        out = aligned(r.language == QLatin1String("es") ? tableTabs(t) : measureTabs(t).toStdString());
        //: The side of the figure's first piece, in centimetres as printed, and what it measures.
        out += "\n" + said(Render::tr("ℓ = %1 cm, %2.").arg(QString::fromStdString(number(f.l * kCmPerTwip, 2)),
                                                                measureWords(f.lMeaning))) + "\n";
        const auto text = [](const std::string& s) { return measureWords(s); };
        const QString pieces = f.areaFormula.empty()
            ? Render::tr("%1: %2; cada pieza: %3; %4: %5.")
                  .arg(text(f.piecesName), text(f.piecesFormula), text(f.pieceFormula), text(f.totalName),
                       text(f.totalFormula))
            : Render::tr("%1: %2; cada pieza: %3; %4: %5; área: %6.")
                  .arg(text(f.piecesName), text(f.piecesFormula), text(f.pieceFormula), text(f.totalName),
                       text(f.totalFormula), text(f.areaFormula));
        out += said(pieces) + "\n";
        out += said(Render::tr("Dimensión de semejanza: %1 ≈ %2 (%3).")
                        .arg(QString::fromStdString(f.dimension.formula()),
                             QString::fromStdString(number(f.dimension.value(), 4)),
                             measureWords(f.dimension.how))) + "\n";
        out += said(measureWords(f.note)) + "\n";
    }
    return printOut(QByteArray::fromStdString(out));
}

int printMeasuresTabs(const Fractal& fractal, const RenderRequest& r)
{
    QString text;
    {
        const SpeakingFor language(r.language);
        text = tabbedText(sheetRows(fractal.measures()));
    }
    return printOut(text.toUtf8());
}

int printMeasuresCsv(const Fractal& fractal)
{
    return printOut(QByteArray::fromStdString(tableCsv(fractal.measures())));
}

}  // namespace trevanos
