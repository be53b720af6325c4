/*
 * Turns a double into the shortest decimal text that reads back to it exactly. std::to_chars does
 * this where the library offers it for doubles. Otherwise a printf search finds the fewest digits
 * that round-trip, and the layout of std::to_chars is then rebuilt from them. NaN, infinities and
 * zero get fixed words that keep their sign.
 */
#include "generator/shortest_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <version>

#if __cpp_lib_to_chars >= 201611L
#include <charconv>
#endif

namespace trevanos {

std::string shortestNumberByPrintf(double v)
{
    if (std::isnan(v))
        return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v))
        return v < 0 ? "-inf" : "inf";
    const std::string sign = std::signbit(v) ? "-" : "";
    if (v == 0)
        return sign + "0";
    // "d.ddde±XX" with as few digits as read back.
    char text[40];
    // Each try is read back with strtod, and the loop stops at the first that matches. For
    // example, 0.1 stops at precision 0 as "1e-01". Precision 16 gives 17 significant digits,
    // always enough for a double, so text holds the winning try.
    for (int precision = 0; precision <= 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, std::fabs(v));
        if (std::strtod(text, nullptr) == std::fabs(v))
            break;
    }
    const std::string scientific = text;
    const std::size_t e = scientific.find('e');
    // The mantissa without its point: "1.250e+02" gives "1250", and the trailing zeros are
    // stripped to "125" with exponent 2.
    std::string digits = scientific.substr(0, 1) + (e > 1 ? scientific.substr(2, e - 2) : "");
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = std::atoi(scientific.c_str() + e + 1);

    const int n = static_cast<int>(digits.size());
    const int magnitude = std::abs(exponent);
    std::string shortE = digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : "") + (exponent < 0 ? "e-" : "e+") +
                         (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    std::string plain;
    // With digits "125" and exponent 2, plain is "125" and beats "1.25e+02". For 1e22, %.0f prints
    // the exact 23-character integer of the double, and the 5-character "1e+22" wins.
    if (exponent >= n - 1) {
        // A whole number is written with all its own digits, not padded with
        // zeros; past the buffer it is far longer than its e form anyway.
        plain = digits + std::string(static_cast<std::size_t>(exponent - (n - 1)), '0');
        if (plain.size() < sizeof text)
            plain = (std::snprintf(text, sizeof text, "%.0f", std::fabs(v)), text);
    } else if (exponent >= 0)
        plain = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                digits.substr(static_cast<std::size_t>(exponent) + 1);
    else
        plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    // The strict < lets plain win a tie.
    return sign + (shortE.size() < plain.size() ? shortE : plain);
}

std::string shortestNumber(double v)
{
#if __cpp_lib_to_chars >= 201611L
    char buffer[32];
    // to_chars writes no terminating NUL, so the string is built from the returned end pointer.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return {buffer, end};
#else
    return shortestNumberByPrintf(v);
#endif
}

}  // namespace trevanos
