#pragma once

#include <algorithm>
#include <cmath>

#include "raster/raster_line.h"

namespace trevanos::raster {

namespace detail {

struct Interval {
    double lo = 1e300;
    double hi = -1e300;
    void add(double a, double b)
    {
        lo = std::min(lo, std::min(a, b));
        hi = std::max(hi, std::max(a, b));
    }
};

// u runs along the stroke's longer extent (down the rows of a steep stroke),
// w across it; each pixel column (row) k along u gets one run across.
template <bool Steep, typename Fill>
void strokeSlices(double au, double aw, double bu, double bw, double r, const ClipBox& box, Fill& fill)
{
    const int uLo = Steep ? box.top : box.left;
    const int uHi = Steep ? box.bottom : box.right;
    const double du = bu - au;
    const double dw = bw - aw;
    const double squared = du * du + dw * dw;
    const double length = std::sqrt(squared);
    // du is not 0, since the stroke is longer along u than across it.
    const double perDu = 1 / du;
    const double perDw = dw != 0 ? 1 / dw : 0.0;
    const int first = std::max(uLo, pixelOf(std::min(au, bu) - r));
    const int last = std::min(uHi, pixelOf(std::max(au, bu) + r));
    for (int k = first; k <= last; ++k) {
        const double u = k + 0.5;
        Interval slice;
        // The body: within r of the line and between the perpendiculars at its ends.
        const double across = (u - au) * dw;
        double lo = aw + (across - r * length) * perDu;
        double hi = aw + (across + r * length) * perDu;
        if (lo > hi)
            std::swap(lo, hi);
        if (dw != 0) {
            double from = aw - (u - au) * du * perDw;
            double to = aw + (squared - (u - au) * du) * perDw;
            if (from > to)
                std::swap(from, to);
            lo = std::max(lo, from);
            hi = std::min(hi, to);
            if (lo <= hi)
                slice.add(lo, hi);
        } else if ((u - au) * du >= 0 && (u - au) * du <= squared) {
            slice.add(lo, hi);
        }
        // The two round ends.
        for (const auto& [cu, cw] : {std::pair{au, aw}, std::pair{bu, bw}}) {
            const double off = u - cu;
            if (off * off <= r * r) {
                const double half = std::sqrt(r * r - off * off);
                slice.add(cw - half, cw + half);
            }
        }
        if (slice.lo > slice.hi)
            continue;
        // Pixels whose centres lie in (lo, hi].
        const int from = pixelOf(slice.lo - 0.5) + 1;
        const int to = pixelOf(slice.hi - 0.5);
        if (from <= to)
            fill(k, from, to);
    }
}

}  // namespace detail

// A stroke of width `width` pixels from a to b with round ends: the pixels whose
// centres lie within width / 2 of the segment, the shape QPainter fills for a
// round-capped pen. fill(k, from, to) gets, for each column k of a flat stroke,
// the run of rows from..to (for each row of a steep stroke, the run of columns),
// unclipped across, for columns (rows) inside box.
template <typename FillColumn, typename FillRow>
void strokeLine(double ax, double ay, double bx, double by, double width, const ClipBox& box,
                FillColumn&& fillColumn, FillRow&& fillRow)
{
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return;
    // The same pixels whichever way round the stroke is drawn.
    if (bx < ax || (bx == ax && by < ay)) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    const double r = width / 2;
    if (std::abs(bx - ax) >= std::abs(by - ay)) {
        if (bx == ax)
            return;  // a single point: the caller sets the pen down instead
        detail::strokeSlices<false>(ax, ay, bx, by, r, box, fillColumn);
    } else {
        detail::strokeSlices<true>(ay, ax, by, bx, r, box, fillRow);
    }
}

}  // namespace trevanos::raster
