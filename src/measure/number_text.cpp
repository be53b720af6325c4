/*
 * Turns numbers into text in a language's marks. Values are first printed by snprintf with '.' and
 * the ASCII minus. marked then rewrites the minus, groups the thousands and swaps the decimal
 * sign. fixedNumber is the common path. tableCell, spreadsheetCell, significantNumber and
 * ratioNumber choose its decimals or a power-of-ten form, and decimalPoint and decimalComma fix
 * its marks.
 */
#include "measure/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace trevanos {

namespace {

// Spanish and Galician groups from five digits on, the others from four; Basque
// writes its minus as the true minus sign, as Qt's Basque has always done.
constexpr struct {
    std::string_view code;
    NumberMarks marks;
} kLanguages[] = {
    {"es", {",", ".", "-", 5}}, {"ca", {",", ".", "-", 4}}, {"gl", {",", ".", "-", 4}},
    {"eu", {",", ".", "−", 4}}, {"en", {".", ",", "-", 4}},
};

// A number as printf writes it ("-1234.50") in a language's marks.
std::string marked(const std::string& plain, NumberMarks marks)
{
    // "-12345.50" in Spanish marks: the whole part "12345" has five digits, reaching groupFrom 5,
    // so a group sign goes in before the "3", giving "-12.345,50"; "1234" stays ungrouped.
    const bool negative = !plain.empty() && plain.front() == '-';
    const std::string digits = negative ? plain.substr(1) : plain;
    const std::size_t point = digits.find('.');
    const std::string whole = digits.substr(0, point);
    std::string out(negative ? marks.minus : "");
    // An empty group sign turns grouping off whatever groupFrom says.
    const bool grouped = !marks.group.empty() && static_cast<int>(whole.size()) >= marks.groupFrom;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (grouped && i > 0 && (whole.size() - i) % 3 == 0)
            out += marks.group;
        out += whole[i];
    }
    if (point != std::string::npos)
        out += std::string(marks.decimal) + digits.substr(point + 1);
    return out;
}

// The format takes its precision from the argument list ("%.*"), so decimals comes before the
// value.
std::string printed(const char* format, int decimals, double v)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, format, decimals, v);
    return buffer;
}

std::string withPower(const PowerOfTen& p, NumberMarks marks)
{
    // Figures always get three decimals: 5.586 and -6 give "5,586·10⁻⁶".
    return fixedNumber(p.figures, 3, marks) + timesPowerOfTen(p.exponent);
}

}  // namespace

NumberMarks numberMarks(std::string_view language)
{
    for (const auto& l : kLanguages)
        if (l.code == language)
            return l.marks;
    return kLanguages[0].marks;
}

NumberMarks ungrouped(NumberMarks marks)
{
    marks.group = {};
    return marks;
}

std::string fixedNumber(double v, int decimals, NumberMarks marks)
{
    if (std::isinf(v))
        return v > 0 ? "∞" : "-∞";
    if (std::isnan(v))
        return "";
    // Rounding before printing lets a result of -0.0 be reset to 0.0 below (it compares equal to
    // zero): -0.00001 at four decimals rounds to -0.0 and prints "0,0000", not "-0,0000".
    const double scale = std::pow(10.0, decimals);
    double r = std::round(v * scale) / scale;
    if (r == 0.0)
        r = 0.0;
    return marked(printed("%.*f", decimals, r), marks);
}

std::string wholeNumber(long long n, NumberMarks marks) { return marked(std::to_string(n), marks); }

// With an empty group sign, thousands are never grouped in these files.
std::string decimalPoint(double v, int decimals) { return fixedNumber(v, decimals, {".", "", "-", 0}); }

std::string decimalComma(double v, int decimals) { return fixedNumber(v, decimals, kCoreMarks); }

std::optional<PowerOfTen> asPowerOfTen(double v)
{
    const double a = std::fabs(v);
    if (!(a > 0 && a < 0.001))
        return std::nullopt;
    // 0.000005586: log10 is about -5.25, floor gives -6, so the figures are 5.586.
    int exponent = static_cast<int>(std::floor(std::log10(a)));
    double figures = v / std::pow(10.0, exponent);
    // 9,9996·10⁻⁵ is written 1,000·10⁻⁴, not 10,000·10⁻⁵.
    if (std::fabs(std::round(figures * 1000) / 1000) >= 10) {
        figures /= 10;
        ++exponent;
    }
    return PowerOfTen{figures, exponent};
}

// Digits are inserted at the front from the lowest up. The empty check runs the loop once for 0,
// giving "·10⁰"; -12 gives "·10⁻¹²".
std::string timesPowerOfTen(int exponent)
{
    static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string digits;
    for (int e = std::abs(exponent); e > 0 || digits.empty(); e /= 10)
        digits.insert(0, kDigits[e % 10]);
    return "·10" + std::string(exponent < 0 ? "⁻" : "") + digits;
}

// 3.5 gives 4 decimals, 123.4 gives 2, 12345.6 gives 0; infinity and whole numbers also give 0.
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

std::string tableCell(const std::optional<double>& v, NumberMarks marks)
{
    if (!v)
        return "";
    if (const std::optional<PowerOfTen> p = asPowerOfTen(*v))
        return withPower(*p, marks);
    return fixedNumber(*v, decimalsFor(*v), marks);
}

std::string spreadsheetCell(const std::optional<double>& v, NumberMarks marks)
{
    if (!v || std::isinf(*v))
        return tableCell(v, marks);
    const std::optional<PowerOfTen> tiny = asPowerOfTen(*v);
    // A tiny number gets 3 − exponent decimals, enough for its four figures: 5.586e-6 has exponent
    // -6 and so nine decimals, "0,000005586". Infinity and empty values are left to tableCell.
    return fixedNumber(*v, tiny ? 3 - tiny->exponent : decimalsFor(*v), ungrouped(marks));
}

std::string significantNumber(double v, int figures, NumberMarks marks)
{
    if (std::isinf(v) || std::isnan(v) || v == 0.0)
        return fixedNumber(v, 0, marks);
    // printf's %e rounds to the figures and says where the point falls.
    const std::string e = printed("%.*e", figures - 1, v);
    // 0.015 to four figures prints "1.500e-02", so the exponent is -2 and %f takes 4 − 1 + 2 = 5
    // decimals: "0.01500", trimmed to "0,015". With an exponent of figures or more, as 12345 at
    // four figures, the number is written whole.
    const int exponent = std::atoi(e.c_str() + e.find('e') + 1);
    if (exponent >= figures)
        return fixedNumber(v, 0, marks);
    std::string plain = printed("%.*f", std::max(0, figures - 1 - exponent), v);
    // Zeros are trimmed only after a point, so "1500" keeps its zeros; a point left bare is
    // dropped as well, so "2.000" becomes "2".
    if (plain.find('.') != std::string::npos) {
        plain.erase(plain.find_last_not_of('0') + 1);
        if (plain.back() == '.')
            plain.pop_back();
    }
    return marked(plain, marks);
}

std::string ratioNumber(double v, NumberMarks marks)
{
    if (const std::optional<PowerOfTen> p = asPowerOfTen(v))
        return withPower(*p, marks);
    if (std::fabs(v) >= 10000)
        return fixedNumber(v, 0, marks);
    return significantNumber(v, 4, marks);
}

std::string formulaText(std::string_view formula, NumberMarks marks)
{
    std::string out;
    // Every comma becomes the language's decimal sign.
    for (const char c : formula)
        if (c == ',')
            out += marks.decimal;
        else
            out += c;
    return out;
}

}  // namespace trevanos
