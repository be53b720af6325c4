#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

#include "measure/measure_table.h"

namespace trevanos {

// The measurement model's Spanish words (FigureFacts' names, formulas with
// words, sentences and notes; the table's headers) in the language spoken.
QString measureWords(std::string_view spanish);

// A number the way the spoken language writes it: decimal comma
// in Spanish, Catalan, Galician and Basque, point in English, thousands
// grouped as the language groups them; "∞" for infinity, and no minus before
// a zero.
QString localNumber(double v, int decimals);

// A table cell in the spoken language: localNumber with fewer decimals for
// bigger numbers (decimalsFor), empty where there is nothing.
QString localCell(const std::optional<double>& v);

// A table cell for a spreadsheet set to the spoken language: as localCell, but
// without the thousands grouped, which a spreadsheet might read as text.
QString sheetCell(const std::optional<double>& v);

// The table as the window and the spreadsheet show it, in the spoken language:
// the headers, a row's cells, and the last row with the dimension.
QStringList measureHeaders();
QStringList measureCells(const MeasureRow& r);
QStringList dimensionTexts(const FigureFacts& f);

// For a spreadsheet: the headers, every row and the dimension, tabs between
// the cells.
QString measureTabs(const MeasureTable& t);

}  // namespace trevanos
