#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

#include "measure/measure_table.h"

namespace trevanos {

// The measurement model's Spanish words (FigureFacts' names, formulas with
// words, sentences and notes; the table's headers) in the language spoken.
QString measureWords(std::string_view spanish);

// The table as the window and the spreadsheet show it, in the spoken language:
// the headers, a row's cells, and the last row with the dimension; the
// columns as drawn only with drawn.
QStringList measureHeaders(bool drawn = false);
QStringList measureCells(const MeasureRow& r, bool drawn = false);
QStringList dimensionTexts(const FigureFacts& f);

// For people: the headers, every row and the dimension, tabs between the
// cells, as the window shows them.
QString measureTabs(const MeasureTable& t, bool drawn = false);

// For a spreadsheet: the headers, every row in spreadsheet cells and the
// dimension.
QList<QStringList> sheetRows(const MeasureTable& t, bool drawn = false);

}  // namespace trevanos
