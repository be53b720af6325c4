#pragma once

#include <cstdint>
#include <string>

namespace trevanos {

// A fraction kept in lowest terms with a positive denominator: the exact
// lengths and areas of a level are whole multiples of a few units, and a
// pupil's table wants them written as 16/3, not as 5,333…
struct Fraction {
    std::int64_t num = 0;
    std::int64_t den = 1;

    Fraction() = default;
    Fraction(std::int64_t n, std::int64_t d = 1);  // NOLINT: a whole number is a fraction

    double value() const { return static_cast<double>(num) / static_cast<double>(den); }
    bool whole() const { return den == 1; }
    // "16/3", "4", "1/9".
    std::string text() const;

    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// b to the power e, for the small powers of the figures (e >= 0).
std::int64_t power(std::int64_t b, int e);

}  // namespace trevanos
