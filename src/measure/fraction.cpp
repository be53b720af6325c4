/*
 * Builds fractions in lowest terms with a positive denominator and writes them as text, and raises
 * a whole number to a small power by repeated multiplication.
 */
#include "measure/fraction.h"

#include <numeric>
#include <stdexcept>

namespace trevanos {

Fraction::Fraction(std::int64_t n, std::int64_t d)
{
    if (d == 0)
        throw std::invalid_argument("fracción con denominador 0");
    // The sign moves to the numerator before reducing, so that std::gcd, which is never negative,
    // leaves den positive: (3, -6) becomes (-3, 6), gcd 3, so -1/2; a zero numerator gives gcd d
    // and ends as 0/1.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const std::int64_t g = std::gcd(n, d);
    num = n / g;
    den = d / g;
}

std::string Fraction::text() const
{
    if (den == 1)
        return std::to_string(num);
    return std::to_string(num) + "/" + std::to_string(den);
}

std::int64_t power(std::int64_t b, int e)
{
    std::int64_t r = 1;
    for (int i = 0; i < e; ++i)
        r *= b;
    return r;
}

}  // namespace trevanos
