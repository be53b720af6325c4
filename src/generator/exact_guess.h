#pragma once

#include <optional>
#include <string>

#include "measure/exact_value.h"
#include "measure/fraction.h"

namespace trevanos {

// A generator's points are doubles, but on a lattice its lengths are
// fractions or fractions of √2 and its areas fractions of l² or of the
// equilateral triangle: guessed back from the double with a small
// denominator and a tight tolerance, so the table can write 1/3 and not
// 0,3333.
inline constexpr std::int64_t kGuessDenominator = 20000;

std::optional<Fraction> guessFraction(double v, std::int64_t maxDen = kGuessDenominator);

// A length as f·l or f·l·√2.
struct Surd {
    Fraction f;
    bool root2 = false;
    double value() const;
    ExactValue exact() const;  // in units of l
};

std::optional<Surd> guessSurd(double v);
// f·g, or nothing where it leaves 64 bits.
std::optional<Fraction> times(Fraction a, Fraction b);
std::optional<Fraction> plus(Fraction a, Fraction b);
std::optional<Surd> times(Surd a, Surd b);

// A ratio as a pupil writes it: "1/3", "√2/2", "1/√5", or "0,2984".
std::string ratioText(double r);

}  // namespace trevanos
