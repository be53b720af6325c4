#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "raster/raster_pen.h"

namespace trevanos::raster {

// Inclusive pixel bounds; pixels outside are never handed to a plot.
struct ClipBox {
    int left;
    int top;
    int right;
    int bottom;
};

struct Pixel {
    int x;
    int y;
};

// How far a one-pixel line reaches along its major axis (x for a flat line, y
// for a steep one).
enum class Cap {
    // Only the pixels whose centres lie past its lower end and up to its upper
    // end: a line shorter than a pixel that passes no centre covers nothing.
    Flat,
    // Half a pixel further at each end: the pixels that hold its two ends, and
    // every one between.
    Square,
};

// The first and the last pixel a line covers, in the order it is drawn, whether
// or not they lie inside the box. Four ints and no more, so that it travels in
// registers: a line that covers no pixel has a first x no pixel can have.
struct LineEnds {
    static constexpr int kNone = std::numeric_limits<int>::min();
    Pixel first{kNone, 0};
    Pixel last{kNone, 0};
    bool any() const { return first.x != kNone; }
};

// The pixels first..last along one axis that a line from a to b covers; none
// when first > last. Pixel c is covered when its centre c + 1/2 lies past the
// lower end and up to the upper one, each moved out by half a pixel with
// Cap::Square.
struct Span {
    int first;
    int last;
};

inline Span covered(double a, double b, Cap cap)
{
    const double reach = cap == Cap::Square ? 0.5 : 0.0;
    return {pixelOf(std::min(a, b) - reach - 0.5) + 1, pixelOf(std::max(a, b) + reach - 0.5)};
}

// The pixel columns that the twips from x to last + 1 fill, given the device
// x of x, of last and of last + 1. Each twip fills the pixel that holds its
// start and those up to the one that holds the next twip's start, so twips
// side by side leave no gap at any zoom and never overlap; where a twip is
// narrower than a pixel those are the columns that one-pixel lines at x ..
// last cover.
inline Span twipColumns(double first, double last, double afterLast)
{
    return {pixelOf(first), std::max(pixelOf(last), pixelOf(afterLast) - 1)};
}

namespace detail {

// A line along its major axis u, from its lower end; v is the minor axis.
struct Walk {
    double au, av, bu, bv;
    bool reversed;
    Span along;  // the major-axis pixels it covers
    double slope;
    double sampleAt;

    // The minor-axis pixel in major-axis pixel c. Computed afresh for each c,
    // not stepped, so that the ends reported agree with the pixels walked.
    int across(int c) const { return pixelOf(av + (c + sampleAt - au) * slope); }

    template <bool Steep>
    LineEnds ends() const
    {
        if (along.first > along.last)
            return {};
        const auto at = [](int c, int r) { return Steep ? Pixel{r, c} : Pixel{c, r}; };
        const Pixel low = at(along.first, across(along.first));
        const Pixel high = at(along.last, across(along.last));
        return reversed ? LineEnds{high, low} : LineEnds{low, high};
    }
};

inline Walk walkFrom(double au, double av, double bu, double bv, Cap cap)
{
    const bool reversed = bu < au;
    if (reversed) {
        std::swap(au, bu);
        std::swap(av, bv);
    }
    const double slope = bu > au ? (bv - av) / (bu - au) : 0.0;
    return {au, av, bu, bv, reversed, covered(au, bu, cap), slope, slope > 0 ? 0.5 : 0.0};
}

// How many columns a line spans before it is worth working out where it
// passes the box.
inline constexpr int kLongWalk = 64;

template <bool Steep, typename Plot>
LineEnds walkMajor(double au, double av, double bu, double bv, Cap cap, const ClipBox& box, Plot& plot)
{
    const int uLo = Steep ? box.top : box.left;
    const int uHi = Steep ? box.bottom : box.right;
    const int vLo = Steep ? box.left : box.top;
    const int vHi = Steep ? box.right : box.bottom;

    const double start = au;
    const Walk w = walkFrom(au, av, bu, bv, cap);
    const LineEnds ends = w.ends<Steep>();
    // A sampled pixel lies at most one row beyond the end pixels.
    if (w.bu < uLo || w.au >= uHi + 1 || std::max(w.av, w.bv) < vLo - 1 || std::min(w.av, w.bv) >= vHi + 2)
        return ends;

    int first = std::max(w.along.first, uLo);
    int last = std::min(w.along.last, uHi);
    // Only the columns where the line is within a row or two of the box: a
    // long line that passes a corner of it by costs nothing, however many
    // columns it spans (a pupil's generator deeper than its placement draws
    // millions of them). A short line, most of every figure, is walked as it
    // is: the columns it would skip are skipped below anyway.
    if (w.slope != 0 && last - first > kLongWalk) {
        const double c1 = w.au - w.sampleAt + (vLo - 1 - w.av) / w.slope;
        const double c2 = w.au - w.sampleAt + (vHi + 2 - w.av) / w.slope;
        const double from = std::floor(std::min(c1, c2)) - 2;
        const double to = std::ceil(std::max(c1, c2)) + 2;
        if (from > first)
            first = from > last ? last + 1 : static_cast<int>(from);
        if (to < last)
            last = to < first ? first - 1 : static_cast<int>(to);
    }
    for (int c = first; c <= last; ++c) {
        const int r = w.across(c);
        if (r < vLo || r > vHi)
            continue;
        const int x = Steep ? r : c;
        const int y = Steep ? c : r;
        if constexpr (std::is_invocable_v<Plot&, int, int, int>)
            plot(x, y, w.reversed ? pixelOf(start - (c + 0.5)) : pixelOf(c + 0.5 - start));
        else
            plot(x, y);
    }
    return ends;
}

// Whether a line rises more than it runs. QPainter measures both in whole 64ths
// of a pixel, and so does this for lines near the canvas: at exactly 45
// degrees that decides which pixel a stroke shorter than a pixel takes, and
// the Sierpinski curve at its top level is made of such strokes. The 64ths
// are counted down, not toward zero, so that a view moved by whole pixels
// decides alike on both sides of its edge.
inline bool isSteep(double ax, double ay, double bx, double by)
{
    constexpr double kNear = 1e12;
    if (std::max({std::abs(ax), std::abs(ay), std::abs(bx), std::abs(by)}) >= kNear)
        return std::abs(bx - ax) < std::abs(by - ay);
    // Whole numbers below 2^53, exact as doubles: an integer conversion of
    // each costs the browser's build more than the rest of the test.
    const auto sixtyFourths = [](double d) { return std::floor(d * 64); };
    return std::abs(sixtyFourths(bx) - sixtyFourths(ax)) < std::abs(sixtyFourths(by) - sixtyFourths(ay));
}

inline bool finite(double ax, double ay, double bx, double by)
{
    return std::isfinite(ax) && std::isfinite(ay) && std::isfinite(bx) && std::isfinite(by);
}

// Lines whose ends lie within this many pixels of the buffer's corner, and
// that span at most kShortWalk pixels along their major axis and move at most
// kSteepestShort pixels across it for each pixel along it, are most of every
// deep level. Every whole-pixel floor such a line needs fits an int, so it is
// a conversion and a compare, with none of pixelOf's guards, and its few
// pixels are worked out once each, its ends among them.
inline constexpr double kNearShort = 1 << 20;
inline constexpr int kShortWalk = 8;
inline constexpr double kSteepestShort = 64;

// floor(d), for |d| well below 2^31.
inline int nearFloor(double d)
{
    const int i = static_cast<int>(d);
    return i - (d < i ? 1 : 0);
}

inline bool nearShort(double ax, double ay, double bx, double by)
{
    // False for NaN and infinities too.
    return std::max({std::abs(ax), std::abs(ay), std::abs(bx), std::abs(by)}) < kNearShort;
}

// The same test as isSteep's, in ints: the 64ths of a near coordinate fit one.
inline bool isSteepNear(double ax, double ay, double bx, double by)
{
    const auto sixtyFourths = [](double d) { return nearFloor(d * 64); };
    return std::abs(sixtyFourths(bx) - sixtyFourths(ax)) < std::abs(sixtyFourths(by) - sixtyFourths(ay));
}

// The pixels and ends walkMajor gives for a near line, when it is short and
// not too steep for its major axis; false, with nothing plotted, otherwise.
// The same arithmetic as Walk's, each floor in ints.
template <bool Steep, typename Plot>
[[gnu::always_inline]] inline bool walkShort(double au, double av, double bu, double bv, Cap cap, const ClipBox& box,
                                             Plot& plot, LineEnds& ends)
{
    const double start = au;
    const bool reversed = bu < au;
    if (reversed) {
        std::swap(au, bu);
        std::swap(av, bv);
    }
    if (bu - au > kShortWalk - 2)
        return false;
    const double slope = bu > au ? (bv - av) / (bu - au) : 0.0;
    if (!(std::abs(slope) <= kSteepestShort))
        return false;
    const double sampleAt = slope > 0 ? 0.5 : 0.0;
    const double reach = cap == Cap::Square ? 0.5 : 0.0;
    const int first = nearFloor(au - reach - 0.5) + 1;
    const int last = nearFloor(bu + reach - 0.5);
    if (first > last) {
        ends = {};
        return true;
    }
    const int uLo = Steep ? box.top : box.left;
    const int uHi = Steep ? box.bottom : box.right;
    const int vLo = Steep ? box.left : box.top;
    const int vHi = Steep ? box.right : box.bottom;
    int r = 0;
    int firstR = 0;
    for (int c = first; c <= last; ++c) {
        r = nearFloor(av + (c + sampleAt - au) * slope);
        if (c == first)
            firstR = r;
        if (c < uLo || c > uHi || r < vLo || r > vHi)
            continue;
        const int x = Steep ? r : c;
        const int y = Steep ? c : r;
        if constexpr (std::is_invocable_v<Plot&, int, int, int>)
            plot(x, y, reversed ? nearFloor(start - (c + 0.5)) : nearFloor(c + 0.5 - start));
        else
            plot(x, y);
    }
    const auto at = [](int c, int v) { return Steep ? Pixel{v, c} : Pixel{c, v}; };
    const Pixel low = at(first, firstR);
    const Pixel high = at(last, r);
    ends = reversed ? LineEnds{high, low} : LineEnds{low, high};
    return true;
}

}  // namespace detail

// The one-pixel line from a to b, in device pixels. Along its major axis it
// covers the pixels that `cap` gives; in each of them it takes the pixel that
// the line, extended if need be, crosses at the pixel's centre when the minor
// coordinate grows with the major one, at its left edge (top edge, for a steep
// line) when it shrinks. That is QPainter's rule for aliased lines a pixel
// wide, Cap::Flat for a flat-capped pen and Cap::Square for a round or square
// one, followed so that the two agree pixel for pixel but for ties. Near an end
// the pixel may lie one row beside the end's own pixel.
//
// plot(x, y, step) is called for each pixel inside box; step is the whole
// number of pixels from a to the pixel's centre along the major axis (-1 for a
// first pixel whose centre lies before a); a plot(x, y) is spared the step. The
// walk is bounded by the box, however far off the ends lie. Returns the line's
// end pixels, inside the box or not.
template <typename Plot>
LineEnds walkLine(double ax, double ay, double bx, double by, Cap cap, const ClipBox& box, Plot&& plot)
{
    if (detail::nearShort(ax, ay, bx, by)) {
        LineEnds ends;
        if (detail::isSteepNear(ax, ay, bx, by)) {
            if (detail::walkShort<true>(ay, ax, by, bx, cap, box, plot, ends))
                return ends;
            return detail::walkMajor<true>(ay, ax, by, bx, cap, box, plot);
        }
        if (detail::walkShort<false>(ax, ay, bx, by, cap, box, plot, ends))
            return ends;
        return detail::walkMajor<false>(ax, ay, bx, by, cap, box, plot);
    }
    if (!detail::finite(ax, ay, bx, by))
        return {};
    if (detail::isSteep(ax, ay, bx, by))
        return detail::walkMajor<true>(ay, ax, by, bx, cap, box, plot);
    return detail::walkMajor<false>(ax, ay, bx, by, cap, box, plot);
}

}  // namespace trevanos::raster
