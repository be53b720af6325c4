#pragma once

#include <string>
#include <vector>

#include "measure/fraction.h"

namespace trevanos {

// What a figure's exact lengths and areas are multiples of: its starting
// length l, l·√2 (the diagonals of the Sierpinski curve and the dragon), the
// starting triangle's area A₁ = √3/4·l² (the snowflakes) and l².
enum class Unit { L, LRoot2, A1, L2 };

struct Term {
    Fraction coef;
    Unit unit;
};

// A sum of fractions of units, such as 8/3·l + 4·l·√2.
struct ExactValue {
    std::vector<Term> terms;

    double value(double l) const;
    // "16/3·l", "l/9", "A₁·40/27", "2·l + 3/2·l·√2".
    std::string text() const;
};

// The text as a pupil reads it: ℓ for the side, which a plain l in a
// sans-serif face is mistaken for I or |.
std::string withSideSymbol(std::string text);

ExactValue times(Fraction f, Unit u);
double unitValue(Unit u, double l);
const char* unitName(Unit u);

}  // namespace trevanos
