/*
 * Formats doubles for tables. decimalPoint writes a fixed count of decimals, and decimalComma
 * builds on it. decimalsFor picks the count by size. asPowerOfTen gives the figures and exponent
 * of a tiny value, and timesPowerOfTen writes that exponent in superscript.
 */
#include "measure/spanish_numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace trevanos {

std::string decimalPoint(double v, int decimals)
{
    if (std::isinf(v))
        return v > 0 ? "∞" : "-∞";
    // NaN gives an empty cell.
    if (std::isnan(v))
        return "";
    // Rounded first, so that -0.00001 is not written "-0.0000".
    const double scale = std::pow(10.0, decimals);
    double r = std::round(v * scale) / scale;
    // A value that rounds to zero from below is negative zero; assigning plain 0.0 drops the sign,
    // which snprintf would otherwise print.
    if (r == 0.0)
        r = 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, r);
    return buffer;
}

std::string decimalComma(double v, int decimals)
{
    std::string s = decimalPoint(v, decimals);
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

std::optional<PowerOfTen> asPowerOfTen(double v)
{
    const double a = std::fabs(v);
    // Also rejects NaN, since every comparison with it is false.
    if (!(a > 0 && a < 0.001))
        return std::nullopt;
    // Example: 5.586e-6 has log10 about -5.25, so floor gives -6 and figures 5.586.
    int exponent = static_cast<int>(std::floor(std::log10(a)));
    double figures = v / std::pow(10.0, exponent);
    // 9,9996·10⁻⁵ is written 1,000·10⁻⁴, not 10,000·10⁻⁵.
    if (std::fabs(std::round(figures * 1000) / 1000) >= 10) {
        figures /= 10;
        ++exponent;
    }
    return PowerOfTen{figures, exponent};
}

std::string timesPowerOfTen(int exponent)
{
    static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string digits;
    // The loop runs at least once, so exponent 0 writes ⁰; digits are prepended from the lowest,
    // so 12 inserts ² and then ¹ before it, giving ¹².
    for (int e = std::abs(exponent); e > 0 || digits.empty(); e /= 10)
        digits.insert(0, kDigits[e % 10]);
    return "·10" + std::string(exponent < 0 ? "⁻" : "") + digits;
}

int decimalsFor(double v)
{
    const double a = std::fabs(v);
    // Whole numbers and infinity get no decimals; NaN fails every comparison and falls through to
    // the last return, 0.
    if (std::isinf(a) || a == std::floor(a))
        return 0;
    if (a < 10.0)
        return 4;
    if (a < 10000.0)
        return 2;
    return 0;
}

}  // namespace trevanos
