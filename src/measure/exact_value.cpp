/*
 * Exact measures are kept as sums of a fraction times a unit. value adds each coefficient times
 * unitValue at a given l, and text joins each term's written form with " + ".
 */
#include "measure/exact_value.h"

#include <cmath>

namespace trevanos {

ExactValue times(Fraction f, Unit u) { return ExactValue{{Term{f, u}}}; }

std::string withSideSymbol(std::string text)
{
    // Each l becomes ℓ. The search resumes at the replacement, whose UTF-8 bytes hold no 'l', so
    // the loop moves on.
    for (std::size_t at = text.find('l'); at != std::string::npos; at = text.find('l', at))
        text.replace(at, 1, "ℓ");
    return text;
}

double unitValue(Unit u, double l)
{
    switch (u) {
    case Unit::L:
        return l;
    case Unit::LRoot2:
        return l * std::sqrt(2.0);
    case Unit::A1:
        return std::sqrt(3.0) / 4.0 * l * l;
    case Unit::L2:
        return l * l;
    }
    return 0.0;
}

const char* unitName(Unit u)
{
    switch (u) {
    case Unit::L:
        return "l";
    case Unit::LRoot2:
        return "l·√2";
    case Unit::A1:
        return "A₁";
    case Unit::L2:
        return "l²";
    }
    return "";
}

double ExactValue::value(double l) const
{
    double sum = 0.0;
    for (const Term& t : terms)
        sum += t.coef.value() * unitValue(t.unit, l);
    return sum;
}

namespace {

// 1·l is "l", 1/9·l is "l/9", 16/3·l is "16/3·l".
std::string termText(const Term& t)
{
    std::string unit = unitName(t.unit);
    // A zero coefficient prints "0" and drops its unit.
    if (t.coef.num == 0)
        return "0";
    if (t.coef == Fraction(1))
        return unit;
    if (t.coef.num == 1)
        return unit + "/" + std::to_string(t.coef.den);
    return t.coef.text() + "·" + unit;
}

}  // namespace

std::string ExactValue::text() const
{
    std::string s;
    for (const Term& t : terms) {
        if (!s.empty())
            s += " + ";
        s += termText(t);
    }
    // A value with no terms at all also reads as "0".
    return s.empty() ? "0" : s;
}

}  // namespace trevanos
