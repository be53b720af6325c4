/*
 * Adapts the writers of measure/number_text to the language spoken now: each function fetches that
 * language's marks afresh on every call, so numbers written after a later speak() follow the new
 * language, and the std::string result becomes a QString.
 */
#include "language/spoken_numbers.h"

#include "language/language.h"

namespace trevanos {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

NumberMarks spokenMarks() { return numberMarks(spokenLanguage().toStdString()); }

QString spokenNumber(double v, int decimals) { return text(fixedNumber(v, decimals, spokenMarks())); }

QString spokenNumber(qlonglong n) { return text(wholeNumber(n, spokenMarks())); }

QString spokenCell(const std::optional<double>& v) { return text(tableCell(v, spokenMarks())); }

QString spokenSpreadsheetCell(const std::optional<double>& v) { return text(spreadsheetCell(v, spokenMarks())); }

QString spokenSignificant(double v, int figures) { return text(significantNumber(v, figures, spokenMarks())); }

QString spokenRatio(double v) { return text(ratioNumber(v, spokenMarks())); }

QString spokenFormula(std::string_view formula) { return text(formulaText(formula, spokenMarks())); }

}  // namespace trevanos
