/*
 * Recovers exact fractions and fractions of √2 from doubles and does arithmetic on them with
 * 64-bit overflow checks. guessFraction walks the convergents of a continued fraction, guessSurd
 * tries it on v and then on v/√2, and ratioText tries a fraction, then the square root of one,
 * then a decimal.
 */
#include "generator/exact_guess.h"

#include <cmath>
#include <limits>
#include <numeric>

#include "measure/number_text.h"

namespace trevanos {

namespace {

// A compiler builtin: true where a·b fits in 64 bits, with the product in out.
bool product(std::int64_t a, std::int64_t b, std::int64_t& out) { return !__builtin_mul_overflow(a, b, &out); }

std::optional<std::int64_t> squareRoot(std::int64_t v)
{
    // The double root is rounded and checked by squaring, so only perfect squares give a root.
    const auto r = static_cast<std::int64_t>(std::llround(std::sqrt(static_cast<double>(v))));
    if (r * r == v)
        return r;
    return std::nullopt;
}

}  // namespace

std::optional<Fraction> guessFraction(double v, std::int64_t maxDen)
{
    if (!std::isfinite(v) || std::fabs(v) > 1e12)
        return std::nullopt;
    // The convergents of the continued fraction, the best approximations with
    // small denominators.
    double x = std::fabs(v);
    // p0/q0 and p1/q1 are the two previous convergents, seeded 0/1 and 1/0; 0.75 gives 0/1, then
    // 1/1, then 3/4, which matches.
    std::int64_t p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    for (int step = 0; step < 40; ++step) {
        const double a = std::floor(x);
        if (a > 1e12)
            break;
        const auto ai = static_cast<std::int64_t>(a);
        const std::int64_t p2 = ai * p1 + p0;
        const std::int64_t q2 = ai * q1 + q0;
        // Once the denominator passes maxDen, no good fraction remains.
        if (q2 > maxDen)
            break;
        // A relative tolerance of 1e-12, taken as absolute where |v| is below 1.
        if (std::fabs(std::fabs(v) - static_cast<double>(p2) / static_cast<double>(q2)) <=
            1e-12 * std::max(1.0, std::fabs(v)))
            return Fraction(v < 0 ? -p2 : p2, q2);
        p0 = p1, q0 = q1, p1 = p2, q1 = q2;
        const double rest = x - a;
        // An x that is a whole number ends the fraction.
        if (rest < 1e-15)
            break;
        x = 1 / rest;
    }
    return std::nullopt;
}

double Surd::value() const { return f.value() * (root2 ? std::sqrt(2.0) : 1.0); }

ExactValue Surd::exact() const { return trevanos::times(f, root2 ? Unit::LRoot2 : Unit::L); }

std::optional<Surd> guessSurd(double v)
{
    // A fraction is tried first, so a rational v is never read as a multiple of √2.
    if (const auto f = guessFraction(v))
        return Surd{*f, false};
    if (const auto f = guessFraction(v / std::sqrt(2.0)))
        return Surd{*f, true};
    return std::nullopt;
}

std::optional<Fraction> times(Fraction a, Fraction b)
{
    // Cancelling across before multiplying keeps products small: 2/3 · 3/4 gives g1 = 2 and g2 =
    // 3, so 1/1 · 1/2 = 1/2.
    const std::int64_t g1 = std::gcd(a.num, b.den);
    const std::int64_t g2 = std::gcd(b.num, a.den);
    std::int64_t num = 0, den = 0;
    if (!product(a.num / (g1 ? g1 : 1), b.num / (g2 ? g2 : 1), num) ||
        !product(a.den / (g2 ? g2 : 1), b.den / (g1 ? g1 : 1), den))
        return std::nullopt;
    return Fraction(num, den);
}

std::optional<Fraction> plus(Fraction a, Fraction b)
{
    // Using the denominators' common factor: 1/6 + 1/4 gives g = 2, num = 2 + 3 = 5, den = 3 · 4 =
    // 12.
    const std::int64_t g = std::gcd(a.den, b.den);
    std::int64_t left = 0, right = 0, num = 0, den = 0;
    if (!product(a.num, b.den / g, left) || !product(b.num, a.den / g, right) ||
        __builtin_add_overflow(left, right, &num) || !product(a.den / g, b.den, den))
        return std::nullopt;
    return Fraction(num, den);
}

std::optional<Surd> times(Surd a, Surd b)
{
    auto f = times(a.f, b.f);
    // √2 · √2 = 2 moves into the fraction; the product keeps √2 only where exactly one factor has
    // it.
    if (f && a.root2 && b.root2)
        f = times(*f, Fraction(2));
    if (!f)
        return std::nullopt;
    return Surd{*f, a.root2 != b.root2};
}

std::string ratioText(double r)
{
    if (const auto f = guessFraction(r))
        return f->text();
    // A ratio whose square is a fraction: √2/2 squares to 1/2, so a = 1 and b has no exact root.
    if (const auto square = guessFraction(r * r); square && square->num > 0) {
        const auto a = squareRoot(square->num);
        const auto b = squareRoot(square->den);
        const std::string top = a ? std::to_string(*a) : "√" + std::to_string(square->num);
        const std::string bottom = b ? std::to_string(*b) : "√" + std::to_string(square->den);
        if (!a && !b)
            return "√(" + square->text() + ")";
        // √2/2 reads better than 1/√2, the way the dragon's table writes it.
        if (a && !b && *a == 1)
            return "√" + std::to_string(square->den) + "/" + std::to_string(square->den);
        return bottom == "1" ? top : top + "/" + bottom;
    }
    return decimalComma(r, 4);
}

}  // namespace trevanos
