#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

    const bool reversed = bu < au;
    if (reversed) {
        std::swap(au, bu);
        std::swap(av, bv);
    }
    const int c0 = pixelOf(au);
    const int c1 = pixelOf(bu);
    const int rMin = std::min(pixelOf(av), pixelOf(bv));
    const int rMax = std::max(pixelOf(av), pixelOf(bv));
    if (c1 < uLo || c0 > uHi || rMax < vLo || rMin > vHi)
        return;

    const int first = std::max(c0, uLo);
    const int last = std::min(c1, uHi);
    const double slope = bu > au ? (bv - av) / (bu - au) : 0.0;
    double v = av + (first + 0.5 - au) * slope;
    for (int c = first; c <= last; ++c, v += slope) {
        const int r = std::clamp(pixelOf(v), rMin, rMax);
        if (r < vLo || r > vHi)
            continue;
        const int step = reversed ? c1 - c : c - c0;
        if constexpr (Steep)
            plot(r, c, step);
        else
            plot(c, r, step);
    }
}

}  // namespace detail

// The one-pixel line from a to b, in device pixels. Each column of a flat line
// (each row of a steep one) takes the pixel that the line crosses at the
// column's centre, held between the rows of the two end pixels; both end
// pixels belong to the line. QPainter's aliased lines follow the same rule, so
// the two agree pixel for pixel but for ties. plot(x, y, step) is called for
// each pixel inside box, step counting pixels along the major axis from a.
// The walk is bounded by the box, however far off the ends lie.
template <typename Plot>
void walkLine(double ax, double ay, double bx, double by, const ClipBox& box, Plot&& plot)
{
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return;
    if (std::abs(bx - ax) >= std::abs(by - ay))
        detail::walkMajor<false>(ax, ay, bx, by, box, plot);
    else
        detail::walkMajor<true>(ay, ax, by, bx, box, plot);
}

}  // namespace trevanos::raster
