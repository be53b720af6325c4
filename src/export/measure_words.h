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
// bigger numbers (decimalsFor), a power of ten for the tiniest ones
// (asPowerOfTen), empty where there is nothing.
QString localCell(const std::optional<double>& v);

// A number to four significant figures, as QLocale's 'g' writes it, but never
// in its e-notation: the tiniest with a power of ten (asPowerOfTen), those of
// five figures and more whole and grouped.
QString localSignificant(double v);

// A table cell for a spreadsheet set to the spoken language: as localCell, but
// without the thousands grouped, which a spreadsheet might read as text, and
// the tiniest numbers in as many decimals as their four figures need.
QString sheetCell(const std::optional<double>& v);

// An equation or ratio of the core ("(0,2984)ᴰ + …", "log 4 / log 3,3512")
// with the spoken language's decimal sign: the core writes a comma, and
// nothing else in its formulas is one.
QString localFormula(const std::string& formula);

// The table as the window and the spreadsheet show it, in the spoken language:
// the headers, a row's cells, and the last row with the dimension.
QStringList measureHeaders();
QStringList measureCells(const MeasureRow& r);
QStringList dimensionTexts(const FigureFacts& f);

// For people: the headers, every row and the dimension, tabs between the
// cells, as the window shows them.
QString measureTabs(const MeasureTable& t);

// For a spreadsheet: the headers, every row in sheetCells and the dimension.
QList<QStringList> sheetRows(const MeasureTable& t);

}  // namespace trevanos
