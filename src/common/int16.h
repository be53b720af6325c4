#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <stdexcept>

namespace trevanos {

// Raised where a 16-bit value would leave -32768..32767. The figures count on
// overflow being reported, never silently wrapped, and C++ must never see a
// signed overflow: every operation is done in int and checked before it is kept.
class Overflow : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

class Int16 {
public:
    constexpr Int16() = default;
    constexpr Int16(int v) : v_(narrow(v)) {}  // NOLINT: literals read as in the figures

    // A double that is already whole (the result of a floor), or any value that
    // must round to the nearest integer, halves to the even neighbour.
    static Int16 fromDouble(double v)
    {
        if (!std::isfinite(v))
            throw Overflow("valor no numérico en 16 bits");
        const double r = std::nearbyint(v);
        if (r < -32768.0 || r > 32767.0)
            throw Overflow("desbordamiento de 16 bits");
        return Int16(static_cast<int>(r));
    }

    constexpr int value() const { return v_; }

    friend constexpr Int16 operator+(Int16 a, Int16 b) { return Int16(int{a.v_} + b.v_); }
    friend constexpr Int16 operator-(Int16 a, Int16 b) { return Int16(int{a.v_} - b.v_); }
    friend constexpr Int16 operator*(Int16 a, Int16 b) { return Int16(int{a.v_} * b.v_); }
    // Quotients truncate toward zero and remainders take the dividend's sign,
    // which is what int division already does; only the operands are checked.
    friend constexpr Int16 operator/(Int16 a, Int16 b) { return Int16(int{a.v_} / nonzero(b)); }
    friend constexpr Int16 operator%(Int16 a, Int16 b) { return Int16(int{a.v_} % nonzero(b)); }
    constexpr Int16 operator-() const { return Int16(-int{v_}); }

    constexpr Int16& operator+=(Int16 b) { return *this = *this + b; }
    constexpr Int16& operator-=(Int16 b) { return *this = *this - b; }

    friend constexpr bool operator==(Int16, Int16) = default;
    friend constexpr auto operator<=>(Int16, Int16) = default;

private:
    static constexpr std::int16_t narrow(int v)
    {
        if (v < -32768 || v > 32767)
            throw Overflow("desbordamiento de 16 bits");
        return static_cast<std::int16_t>(v);
    }
    static constexpr int nonzero(Int16 b)
    {
        if (b.v_ == 0)
            throw Overflow("división por cero en 16 bits");
        return b.v_;
    }

    std::int16_t v_ = 0;
};

}  // namespace trevanos
