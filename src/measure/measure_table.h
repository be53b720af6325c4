#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "measure/figure_model.h"
#include "measure/number_text.h"
#include "measure/power_forms.h"

namespace trevanos {

// One row of a figure's table: a level, or the limit as the level grows
// (nivel 0). Each measure exact, as a number, and as drawn.
struct MeasureRow {
    int nivel = 0;
    double pieces = 0;
    std::optional<double> drawnPieces;
    std::string exactPiece;
    double piece = 0;
    std::optional<double> drawnPiece;
    std::string exactTotal;
    double total = 0;
    std::optional<double> drawnTotal;
    std::string exactArea;  // empty where no area is defined
    std::optional<double> area;
    std::optional<double> drawnArea;
    LevelPowers powers;

    bool limit() const { return nivel == 0; }
};

struct MeasureTable {
    FigureFacts facts;
    std::vector<MeasureRow> rows;  // levels 1..maximum, then the limit
};

// With drawn, every level is drawn on a measuring canvas too.
MeasureTable measureTable(const Figure& figure, bool drawn = true);

// The columns as a program reads them: a header row with nivel, pieces, …,
// dimension, and '.' decimals. The limit's row has "inf" as its level.
// Lengths and areas stay in twips, as the program draws them, and the
// header's names say so (pieza_twips, area_twips2).
std::string tableCsv(const MeasureTable& t);
// For a spreadsheet: Spanish headers, tabs between the cells, decimal commas;
// the columns as drawn only with drawn, as Medidas shows them.
std::string tableTabs(const MeasureTable& t, bool drawn = false);

// How a number cell is written: for people (tableCell) or for a spreadsheet
// (spreadsheetCell), in a language's marks.
using CellFormat = std::string (*)(const std::optional<double>&, NumberMarks);

// A row's cells as the window and the spreadsheet show them, from the level to
// the area, lengths in cm and areas in cm², the exact values written with ℓ;
// the limit's level is "∞". The measures as drawn, rounded to whole twips,
// stand beside the exact ones only with drawn: a class that reads them first
// sees the snowflake's area shrink.
std::vector<std::string> rowCells(const MeasureRow& r, NumberMarks marks = kCoreMarks, CellFormat cell = tableCell,
                                  bool drawn = false);
// The twelve columns' headers, every face's: the key a program reads in the
// CSV ("piezas_dibujadas"), the spreadsheet's name ("Piezas dibujadas"),
// Spanish and marked for translation in the context kColumnNames, and the
// window's short title ("dibujadas", the column before saying what is
// drawn), in the context kColumnTitles.
struct MeasureColumn {
    const char* key;
    const char* name;
    const char* title;
};
inline constexpr const char* kColumnNames = "Medidas";
inline constexpr const char* kColumnTitles = "MeasureTableModel";
const std::array<MeasureColumn, 12>& measureColumns();
// The columns shown: all twelve with drawn, else the eight exact ones.
std::vector<MeasureColumn> shownColumns(bool drawn = false);
// The spreadsheet's names alone, of the columns shown.
std::vector<std::string> rowHeaders(bool drawn = false);
// The spreadsheet's last row: "Dimensión", its formula and its value.
std::vector<std::string> dimensionCells(const FigureFacts& f);

}  // namespace trevanos
