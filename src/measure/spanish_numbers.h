#pragma once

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

}  // namespace trevanos
