#pragma once

#include <algorithm>
#include <cmath>

#include "canvas/raster_pen.h"

namespace trevanos::raster {

// Inclusive pixel bounds; pixels outside are never handed to a plot.
struct ClipBox {
    int left;
    int top;
    int right;
    int bottom;
};

namespace detail {

// Walks along the major axis u from the lower end; v is the minor axis.
template <bool Steep, typename Plot>
void walkMajor(double au, double av, double bu, double bv, const ClipBox& box, Plot& plot)
{
    const int uLo = Steep ? box.top : box.left;
    const int uHi = Steep ? box.bottom : box.right;
    const int vLo = Steep ? box.left : box.top;
    const int vHi = Steep ? box.right : box.bottom;

    const double start = au;
    const bool reversed = bu < au;
    if (reversed) {
        std::swap(au, bu);
        std::swap(av, bv);
    }
    // A sampled pixel lies at most one row beyond the end pixels.
    if (bu < uLo || au >= uHi + 1 || std::max(av, bv) < vLo - 1 || std::min(av, bv) >= vHi + 2)
        return;
    const int c0 = pixelOf(au);
    const int c1 = pixelOf(bu);

    const int first = std::max(c0, uLo);
    const int last = std::min(c1, uHi);
    const double slope = bu > au ? (bv - av) / (bu - au) : 0.0;
    const double sampleAt = slope > 0 ? 0.5 : 0.0;
    double v = av + (first + sampleAt - au) * slope;
    for (int c = first; c <= last; ++c, v += slope) {
        const int r = pixelOf(v);
        if (r < vLo || r > vHi)
            continue;
        const int step = reversed ? pixelOf(start - (c + 0.5)) : pixelOf(c + 0.5 - start);
        if constexpr (Steep)
            plot(r, c, step);
        else
            plot(c, r, step);
    }
}

}  // namespace detail

// The one-pixel line from a to b, in device pixels. It covers the columns of
// its two end pixels and those between (the rows, if it is steep). In each it
// takes the pixel that the line, extended if need be, crosses at the column's
// centre when y grows with x, at the column's left edge when y shrinks (for a
// steep line the same with x and y exchanged). That is QPainter's rule for
// aliased lines, followed so that the two agree pixel for pixel but for ties.
// At an end the pixel may lie one row beside the end's own pixel, but lines
// that meet at a point still touch.
//
// plot(x, y, step) is called for each pixel inside box; step is the whole
// number of pixels from a to the pixel's centre along the major axis (-1 for a
// first pixel whose centre lies before a). The walk is bounded by the box,
// however far off the ends lie.
template <typename Plot>
void walkLine(double ax, double ay, double bx, double by, const ClipBox& box, Plot&& plot)
{
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return;
    // A 45-degree line is flat; the allowance keeps rounding in the conversion
    // to pixels from making some of them steep.
    if (std::abs(bx - ax) >= std::abs(by - ay) - 1e-9)
        detail::walkMajor<false>(ax, ay, bx, by, box, plot);
    else
        detail::walkMajor<true>(ay, ax, by, bx, box, plot);
}

}  // namespace trevanos::raster
