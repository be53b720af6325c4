/*
 * Builds a figure's measure table, one row per level from 1 to the figure's maximum and then the
 * limit's row, and writes it out in three ways: CSV with '.' decimals and twips for programs,
 * tab-separated Spanish text in centimetres for a spreadsheet, and the cell lists the window and
 * spreadsheet share. Every writer follows the order of measureColumns' twelve entries, in which
 * each measure comes exact, as a number, then as drawn. exactOnly drops the drawn third of each
 * triple by position alone, so the cell lists and the column array must keep that same order.
 */
#include "measure/measure_table.h"

#include <cmath>
#include <limits>

#include "canvas/translatable.h"
#include "canvas/twips.h"
#include "measure/drawn_measures.h"

namespace trevanos {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Exact measures come from exactAt and are evaluated at the figure's side facts.l. The drawn ones
// are measured only when drawn is set; otherwise those optionals stay empty and their cells print
// blank.
MeasureRow levelRow(const FigureFacts& facts, int nivel, bool drawn)
{
    const LevelExact e = exactAt(*facts.figure, nivel);
    MeasureRow r;
    r.nivel = nivel;
    r.pieces = static_cast<double>(e.pieces);
    r.exactPiece = e.piece.text();
    r.piece = e.piece.value(facts.l);
    r.exactTotal = e.total.text();
    r.total = e.total.value(facts.l);
    // A figure with no exact area leaves exactArea empty and area unset, so its area cells are
    // blank rather than 0.
    if (e.area) {
        r.exactArea = e.area->text();
        r.area = e.area->value(facts.l);
    }
    r.powers = powersAt(*facts.figure, nivel);
    if (drawn) {
        const DrawnMeasures d = measureDrawn(*facts.figure, nivel);
        r.drawnPieces = static_cast<double>(d.pieces);
        r.drawnPiece = d.piece;
        r.drawnTotal = d.total;
        r.drawnArea = d.area;
    }
    return r;
}

// nivel stays 0, which is what makes limit() true. Pieces and total are infinite, and the piece is
// written "0" while its number stays 0. The drawn measures stay empty because the limit is never
// drawn.
MeasureRow limitRow(const FigureFacts& facts)
{
    MeasureRow r;
    r.pieces = kInf;
    r.exactPiece = "0";
    r.exactTotal = "∞";
    r.total = kInf;
    if (facts.areaLimit) {
        r.exactArea = facts.areaLimit->text();
        r.area = facts.areaLimit->value(facts.l);
    }
    return r;
}

// Quotes a field only when it holds a comma, quote or newline, doubling each inner quote: a"b
// becomes "a""b", while 16/3 passes unchanged.
std::string csvField(const std::string& s)
{
    if (s.find_first_of(",\"\n") == std::string::npos)
        return s;
    std::string q = "\"";
    for (const char c : s) {
        if (c == '"')
            q += '"';
        q += c;
    }
    return q + "\"";
}

// Infinity becomes "inf", which a program can parse. Whole numbers and those of 10000 or more get
// no decimals, since decimalsFor gives them 0: 12 gives "12", 12345.6 gives "12346", and 5.3333…
// gives "5.3333".
std::string pointText(const std::optional<double>& v)
{
    if (!v)
        return "";
    if (std::isinf(*v))
        return "inf";
    return decimalPoint(*v, decimalsFor(*v) == 0 ? 0 : 4);
}

}  // namespace

MeasureTable measureTable(const Figure& figure, bool drawn)
{
    MeasureTable t;
    // The facts are stored in the table before any row is built, since each row reads the side and
    // area limit from them.
    t.facts = factsOf(figure);
    for (int n = 1; n <= figure.maximum; ++n)
        t.rows.push_back(levelRow(t.facts, n, drawn));
    // The limit's row always comes last, after every level.
    t.rows.push_back(limitRow(t.facts));
    return t;
}

std::string tableCsv(const MeasureTable& t)
{
    std::string out;
    // The twelve keys, each followed by a comma, plus "dimension" make thirteen header fields, one
    // for each entry of cells below.
    for (const MeasureColumn& c : measureColumns())
        out += c.key + std::string(",");
    out += "dimension\n";
    // The dimension is the same for every row, so it is formatted once and repeated at the end of
    // each line.
    const std::string dimension = decimalPoint(t.facts.dimension.value(), 4);
    for (const MeasureRow& r : t.rows) {
        const std::string cells[] = {
            r.limit() ? "inf" : std::to_string(r.nivel),
            pointText(r.pieces),
            pointText(r.drawnPieces),
            csvField(r.exactPiece),
            pointText(r.piece),
            pointText(r.drawnPiece),
            csvField(r.exactTotal),
            pointText(r.total),
            pointText(r.drawnTotal),
            csvField(r.exactArea),
            pointText(r.area),
            pointText(r.drawnArea),
            dimension,
        };
        // Fields are joined with a comma before each one except the first, so no line begins or
        // ends with a comma.
        for (std::size_t i = 0; i < std::size(cells); ++i)
            out += (i == 0 ? "" : ",") + cells[i];
        out += "\n";
    }
    return out;
}

namespace {

// In the twelve-column order the drawn measures sit at indices 2, 5, 8 and 11.
bool drawnColumn(std::size_t k) { return k % 3 == 2; }

// The cells of the eight exact columns: every third one, from the third on,
// is a measure as drawn.
template <typename T>
std::vector<T> exactOnly(std::vector<T> all)
{
    // Keeps indices 0, 1, 3, 4, 6, 7, 9 and 10, the eight exact columns; the input must be in the
    // twelve-column order, or the wrong cells are dropped.
    std::vector<T> out;
    for (std::size_t k = 0; k < all.size(); ++k)
        if (!drawnColumn(k))
            out.push_back(std::move(all[k]));
    return out;
}

}  // namespace

// Lengths in centimetres and areas in square centimetres as the figure is
// printed, the exact values in multiples of ℓ: what a pupil can measure.
std::vector<std::string> rowCells(const MeasureRow& r, NumberMarks marks, CellFormat format, bool drawn)
{
    // The format decides the look: tableCell gives a power of ten for the tiniest numbers,
    // spreadsheetCell gives plain decimals.
    const auto cell = [&](const std::optional<double>& v) { return format(v, marks); };
    // Lengths are stored in twips. power 1 converts a length and power 2 an area, because an area
    // scales by the square of the factor. An empty value stays empty.
    const auto cm = [](std::optional<double> v, int power) {
        return v ? std::optional<double>(*v * std::pow(kCmPerTwip, power)) : v;
    };
    std::vector<std::string> cells{
        r.limit() ? "∞" : std::to_string(r.nivel),
        cell(r.pieces),
        cell(r.drawnPieces),
        withSideSymbol(r.exactPiece),
        cell(cm(r.piece, 1)),
        cell(cm(r.drawnPiece, 1)),
        withSideSymbol(r.exactTotal),
        cell(cm(r.total, 1)),
        cell(cm(r.drawnTotal, 1)),
        withSideSymbol(r.exactArea),
        cell(cm(r.area, 2)),
        cell(cm(r.drawnArea, 2)),
    };
    // The twelve cells are always built first and the drawn ones dropped afterwards, so the exact
    // cells keep their places either way.
    return drawn ? cells : exactOnly(std::move(cells));
}

// One static array, built once and returned by reference, so every caller sees the same column
// order.
const std::array<MeasureColumn, 12>& measureColumns()
{
    // The titles are short, to keep the window's columns narrow.
    static constexpr std::array<MeasureColumn, 12> columns{{
        {"nivel", QT_TRANSLATE_NOOP("Medidas", "Nivel"),
         //: Column titles of "Medidas": each measure exact, then as the program draws it.
         QT_TRANSLATE_NOOP("MeasureTableModel", "Nivel")},
        {"piezas", QT_TRANSLATE_NOOP("Medidas", "Piezas"), QT_TRANSLATE_NOOP("MeasureTableModel", "Piezas")},
        {"piezas_dibujadas", QT_TRANSLATE_NOOP("Medidas", "Piezas dibujadas"),
         //: The pieces as drawn ("Piezas" is the column before).
         QT_TRANSLATE_NOOP("MeasureTableModel", "dibujadas")},
        {"pieza_exacta", QT_TRANSLATE_NOOP("Medidas", "Pieza (exacta)"), QT_TRANSLATE_NOOP("MeasureTableModel", "Pieza (exacta)")},
        {"pieza_twips", QT_TRANSLATE_NOOP("Medidas", "Pieza (cm)"), QT_TRANSLATE_NOOP("MeasureTableModel", "Pieza (cm)")},
        {"pieza_dibujada_twips", QT_TRANSLATE_NOOP("Medidas", "Pieza dibujada (cm)"),
         //: A piece, or the area, as drawn ("Pieza" or "Área" is the column before).
         QT_TRANSLATE_NOOP("MeasureTableModel", "dibujada")},
        {"total_exacta", QT_TRANSLATE_NOOP("Medidas", "Total (exacta)"), QT_TRANSLATE_NOOP("MeasureTableModel", "Total (exacta)")},
        {"total_twips", QT_TRANSLATE_NOOP("Medidas", "Total (cm)"), QT_TRANSLATE_NOOP("MeasureTableModel", "Total (cm)")},
        {"total_dibujada_twips", QT_TRANSLATE_NOOP("Medidas", "Total dibujado (cm)"),
         //: The total as drawn ("Total" is the column before).
         QT_TRANSLATE_NOOP("MeasureTableModel", "dibujado")},
        {"area_exacta", QT_TRANSLATE_NOOP("Medidas", "Área (exacta)"), QT_TRANSLATE_NOOP("MeasureTableModel", "Área (exacta)")},
        {"area_twips2", QT_TRANSLATE_NOOP("Medidas", "Área (cm²)"), QT_TRANSLATE_NOOP("MeasureTableModel", "Área (cm²)")},
        {"area_dibujada_twips2", QT_TRANSLATE_NOOP("Medidas", "Área dibujada (cm²)"), QT_TRANSLATE_NOOP("MeasureTableModel", "dibujada")},
    }};
    return columns;
}

std::vector<MeasureColumn> shownColumns(bool drawn)
{
    // The array is copied because exactOnly takes its input by value and moves out of it.
    std::vector<MeasureColumn> all(measureColumns().begin(), measureColumns().end());
    return drawn ? all : exactOnly(std::move(all));
}

std::vector<std::string> rowHeaders(bool drawn)
{
    std::vector<std::string> names;
    // QT_TRANSLATE_NOOP only marks a string for translation and yields its source text, so these
    // names are the Spanish originals.
    for (const MeasureColumn& c : shownColumns(drawn))
        names.emplace_back(c.name);
    return names;
}

std::vector<std::string> dimensionCells(const FigureFacts& f)
{
    // Three cells (label, formula and the value with four decimals and a decimal comma), whatever
    // the number of columns shown.
    return {QT_TRANSLATE_NOOP("Medidas", "Dimensión"), f.dimension.formula(), decimalComma(f.dimension.value(), 4)};
}

namespace {

std::string tabbed(const std::vector<std::string>& cells)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += (i == 0 ? "" : "\t") + cells[i];
    return line + "\n";
}

}  // namespace

// Each row goes through tableCell in kCoreMarks, whose empty group sign means thousands are never
// grouped, and the dimension row closes the text after the limit's row.
std::string tableTabs(const MeasureTable& t, bool drawn)
{
    std::string out = tabbed(rowHeaders(drawn));
    for (const MeasureRow& r : t.rows)
        out += tabbed(rowCells(r, kCoreMarks, tableCell, drawn));
    return out + tabbed(dimensionCells(t.facts));
}

}  // namespace trevanos
