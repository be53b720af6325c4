#include "measure/spanish_numbers.h"

#include <cmath>
#include <cstdio>

namespace trevanos {

std::string decimalPoint(double v, int decimals)
{
    if (std::isinf(v))
        return v > 0 ? "∞" : "-∞";
    if (std::isnan(v))
        return "";
    // Rounded first, so that -0.00001 is not written "-0.0000".
    const double scale = std::pow(10.0, decimals);
    double r = std::round(v * scale) / scale;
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

int decimalsFor(double v)
{
    const double a = std::fabs(v);
    if (std::isinf(a) || a == std::floor(a))
        return 0;
    if (a < 10.0)
        return 4;
    if (a < 10000.0)
        return 2;
    return 0;
}

}  // namespace trevanos
