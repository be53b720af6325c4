#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trevanos {

// How a language writes a number: its decimal sign, the sign between groups of
// thousands, its minus, and how many digits a whole part needs before its
// thousands are grouped (Spanish schools write 1234 but 12.345).
struct NumberMarks {
    std::string_view decimal;
    std::string_view group;  // empty: never grouped
    std::string_view minus;
    int groupFrom;
};

// The marks of a language the program speaks, by its code; Spanish's for any
// other code.
NumberMarks numberMarks(std::string_view language);

// The same marks, thousands not grouped: what a spreadsheet reads as a number.
NumberMarks ungrouped(NumberMarks marks);

// The drawing core's own Spanish texts (its formulas, the "Medidas" table as
// trevanos-render writes it), which never group thousands.
inline constexpr NumberMarks kCoreMarks{",", "", "-", 0};

// A number with a fixed count of decimals, rounded first, so that -0.00001 is
// not written "-0,0000". Infinity is "∞" with the ASCII hyphen for a minus;
// not-a-number is empty.
std::string fixedNumber(double v, int decimals, NumberMarks marks);
std::string wholeNumber(long long n, NumberMarks marks);

// The core's Spanish, with its decimal comma ("1,2619"), or with a point for
// files read by programs, whose minus is the ASCII hyphen spreadsheets read.
std::string decimalComma(double v, int decimals);
std::string decimalPoint(double v, int decimals);

// Fewer decimals for bigger numbers, so that a table's columns stay readable:
// 4 below 10, 2 below 10000, none above; whole numbers have none at all.
int decimalsFor(double v);

// A number below a thousandth but not zero, which four decimals would write
// as 0,0000 or with a single figure: four figures and a power of ten, as a
// calculator shows it (5,586·10⁻⁶). None for any other number.
struct PowerOfTen {
    double figures;  // at least 1 and below 10 once rounded to three decimals
    int exponent;
};
std::optional<PowerOfTen> asPowerOfTen(double v);

// "·10⁻⁶": the power, its exponent in superscript figures.
std::string timesPowerOfTen(int exponent);

// A table cell: decimalsFor's decimals, a power of ten for the tiniest
// numbers, empty where there is nothing.
std::string tableCell(const std::optional<double>& v, NumberMarks marks);

// A cell for a spreadsheet: as tableCell, but thousands never grouped, which a
// spreadsheet might read as text, and the tiniest numbers in as many decimals
// as their four figures need, since it reads no power of ten.
std::string spreadsheetCell(const std::optional<double>& v, NumberMarks marks);

// A number to so many significant figures, trailing zeros dropped ("1,5" for
// 1.50), without e-notation: one too big for its figures is written whole.
std::string significantNumber(double v, int figures, NumberMarks marks);

// A ratio the projector shows: four significant figures, the tiniest with a
// power of ten, those of five figures and more whole.
std::string ratioNumber(double v, NumberMarks marks);

// A formula of the core ("(0,2984)ᴰ + …", "log 4 / log 3,3512") with a
// language's decimal sign: the core writes a comma, and nothing else in its
// formulas is one.
std::string formulaText(std::string_view formula, NumberMarks marks);

}  // namespace trevanos
