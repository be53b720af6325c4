#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "raster/raster_line.h"

namespace trevanos::raster {

// The one-pixel flat-capped line of walkLine for the common case of whole twips
// at 15 twips to the pixel, worked out in integers: every figure's coordinates
// are whole twips, and at the finest levels most lines cover a pixel or none,
// so the cost of a line is its setting up, which in integers is a few
// multiplications where the general walk needs conversions and divisions.
//
// The pixels are exactly those of the rule walkLine follows, computed without
// rounding; walkLine, in floating point, may take the other pixel where the
// line crosses a pixel's edge exactly at the sampled point. Coordinates must
// lie within +-kTwipLimit, so that no product below overflows.
inline constexpr int kTwipLimit = 1 << 20;

inline constexpr int kTwipsPer = 15;  // twips per pixel

namespace detail {

inline constexpr int kTwips = kTwipsPer;

// Floor division for a positive divisor.
inline std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return q - (q * b > a ? 1 : 0);
}

// The same by a constant, for |a| < 2^27: moved up by a multiple of D to a
// positive number, whose quotient is a multiply and a shift.
template <int D>
int floorBy(int a)
{
    constexpr unsigned kBias = D * ((1u << 27) / D + 1);
    return static_cast<int>((static_cast<unsigned>(a) + kBias) / D) - static_cast<int>(kBias / D);
}

// A coordinate in whole 64ths of a pixel, cut toward zero, as walkLine sees
// it: t / 15 plus its millionth of a pixel, times 64. Cut toward zero, a
// negative s / 15 rounds up, and the millionth lifts a whole one by one more:
// floor((s + 15) / 15) in both cases.
inline int sixtyFourths(int t)
{
    const int s = 64 * t;
    return floorBy<kTwips>(s < 0 ? s + kTwips : s);
}

template <bool Steep, typename Plot>
LineEnds walkTwipMajor(int au, int av, int bu, int bv, const ClipBox& box, Plot& plot)
{
    const bool reversed = bu < au;
    if (reversed) {
        std::swap(au, bu);
        std::swap(av, bv);
    }
    // Pixel c is covered when its centre, at twip 15 c + 7.5, lies in (au, bu]:
    // in half twips 30 c + 15, never equal to the even 2 au.
    const int first = floorBy<2 * kTwips>(2 * au - kTwips) + 1;
    const int last = floorBy<2 * kTwips>(2 * bu - kTwips);
    if (first > last)
        return {};
    // In pixel c the line is sampled at c + 1/2 when it rises along u, at c
    // when it falls; the minor pixel is the floor of
    //   av / 15 + (c + s - au / 15) dv / du,
    // which over 30 du is  2 av du + (30 c + 30 s - 2 au) dv.
    const std::int64_t du = bu - au;  // > 0: a slanted line runs along u
    const std::int64_t dv = bv - av;
    constexpr std::int64_t kHalfTwips = std::int64_t{2} * kTwips;  // per pixel
    const std::int64_t den = kHalfTwips * du;
    const std::int64_t sample = dv > 0 ? kTwips : 0;
    const auto numerator = [&](int c) {
        return 2 * std::int64_t{av} * du + (kHalfTwips * c + sample - 2 * std::int64_t{au}) * dv;
    };
    const auto across = [&](int c) { return static_cast<int>(floorDiv(numerator(c), den)); };
    const int acrossFirst = across(first);
    const int acrossLast = last == first ? acrossFirst : across(last);
    const auto at = [](int c, int r) { return Steep ? Pixel{r, c} : Pixel{c, r}; };
    const Pixel low = at(first, acrossFirst);
    const Pixel high = at(last, acrossLast);
    const LineEnds ends = reversed ? LineEnds{high, low} : LineEnds{low, high};

    const int uLo = Steep ? box.top : box.left;
    const int uHi = Steep ? box.bottom : box.right;
    const int vLo = Steep ? box.left : box.top;
    const int vHi = Steep ? box.right : box.bottom;
    if (last - first <= 1) {
        // One pixel or two, as most lines of the finest levels: their ends.
        const auto inside = [&](int c, int r) { return c >= uLo && c <= uHi && r >= vLo && r <= vHi; };
        if (inside(first, acrossFirst))
            plot(low.x, low.y);
        if (last != first && inside(last, acrossLast))
            plot(high.x, high.y);
        return ends;
    }
    const int from = std::max(first, uLo);
    const int to = std::min(last, uHi);
    if (from > to || std::max(acrossFirst, acrossLast) < vLo || std::min(acrossFirst, acrossLast) > vHi)
        return ends;
    // The minor pixel stepped exactly: quotient and remainder of the numerator,
    // which grows by 30 dv a pixel.
    const std::int64_t n = numerator(from);
    std::int64_t q = floorDiv(n, den);
    std::int64_t rem = n - q * den;
    const std::int64_t step = kHalfTwips * dv;
    const std::int64_t stepQ = floorDiv(step, den);
    const std::int64_t stepRem = step - stepQ * den;
    for (int c = from; c <= to; ++c) {
        const int r = static_cast<int>(q);
        if (r >= vLo && r <= vHi) {
            if constexpr (Steep)
                plot(r, c);
            else
                plot(c, r);
        }
        q += stepQ;
        rem += stepRem;
        if (rem >= den) {
            rem -= den;
            ++q;
        }
    }
    return ends;
}

}  // namespace detail

// The pixel that holds twip t.
inline int twipPixel(int t) { return detail::floorBy<kTwipsPer>(t); }

// The pixels along one axis that a flat-capped line from twip a to twip b
// covers (a != b): those whose centres, at 15 c + 7.5, lie in (min, max].
inline Span twipSpan(int a, int b)
{
    using detail::floorBy;
    return {floorBy<2 * kTwipsPer>(2 * std::min(a, b) - kTwipsPer) + 1,
            floorBy<2 * kTwipsPer>(2 * std::max(a, b) - kTwipsPer)};
}

// The slanted one-pixel line from (x1, y1) to (x2, y2), in twips at 15 to the
// pixel, with flat ends; x1 != x2 and y1 != y2. plot(x, y) is called for each
// pixel inside box. Returns the end pixels, inside the box or not.
template <typename Plot>
LineEnds walkTwipLine(int x1, int y1, int x2, int y2, const ClipBox& box, Plot&& plot)
{
    using detail::sixtyFourths;
    if (std::abs(sixtyFourths(x2) - sixtyFourths(x1)) < std::abs(sixtyFourths(y2) - sixtyFourths(y1)))
        return detail::walkTwipMajor<true>(y1, x1, y2, x2, box, plot);
    return detail::walkTwipMajor<false>(x1, y1, x2, y2, box, plot);
}

}  // namespace trevanos::raster
