#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "measure/number_text.h"

namespace trevanos {

// Numbers for people in the language spoken now: the writers of
// measure/number_text with that language's marks, as QStrings.
NumberMarks spokenMarks();

// Decimal comma in Spanish, Catalan, Galician and Basque, point in English,
// thousands grouped as the language groups them; "∞" for infinity, and no
// minus before a zero.
QString spokenNumber(double v, int decimals);
QString spokenNumber(qlonglong n);

// A table cell (tableCell) in the language spoken.
QString spokenCell(const std::optional<double>& v);

// A cell for a spreadsheet set to the language spoken (spreadsheetCell).
QString spokenSpreadsheetCell(const std::optional<double>& v);

// So many significant figures (significantNumber), and the projector's ratios
// (ratioNumber).
QString spokenSignificant(double v, int figures);
QString spokenRatio(double v);

// A formula of the core with the spoken language's decimal sign.
QString spokenFormula(std::string_view formula);

}  // namespace trevanos
