#include "logic/page_address.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "figures/figure_table.h"

namespace trevanos {

namespace {

// A decimal number with nothing around it, as a link writes one: "2", "-1",
// "2.5", "1e9" (too large for a double, it is infinite); not "", " 2", "2x",
// "NaN", "Infinity" or "0x10".
std::optional<double> number(std::string_view text)
{
    // strtod alone would take blanks, "nan", "inf" and hexadecimal; the
    // browser's library has no from_chars for doubles.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> addressFigure(std::string_view text)
{
    const bool digits = !text.empty() && text.size() <= 2 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const Figure* figure = digits ? figureByCode(std::stoi(std::string(text))) : figureByName(text);
    if (!figure)
        return std::nullopt;
    return figure->code();
}

std::optional<int> addressLevel(int code, std::string_view text)
{
    const Figure* figure = figureByCode(code);
    const std::optional<double> value = number(text);
    if (!figure || !value)
        return std::nullopt;
    return static_cast<int>(std::clamp(std::trunc(*value), 1.0, static_cast<double>(figure->maximum)));
}

std::optional<double> addressScale(std::string_view text)
{
    const std::optional<double> value = number(text);
    if (!value)
        return std::nullopt;
    return std::clamp(*value, kMinPageScale, kMaxPageScale);
}

}  // namespace trevanos
