#pragma once

#include <optional>
#include <string>

namespace trevanos {

// A number with a fixed count of decimals, written the Spanish way with a
// decimal comma ("1,2619"), or with a point for files read by programs.
// Infinity is "∞"; a minus sign is the ASCII hyphen, which spreadsheets read.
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

}  // namespace trevanos
