#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "raster/raster_line.h"

namespace trevanos::raster {

// Solid one-pixel lines drawn one after another, each from where the last one
// ended, form a polyline, and its pixels touch. Where a line's first pixel
// does not touch the last pixel painted before it, the pixels between are
// painted too (a bridge). Where two lines that could turn a corner (each
// horizontal or vertical and at least two pixels long) touch only
// diagonally, the pixel of the point where they meet is painted. Every rule
// of the joins is here; the surface says where a polyline starts and ends.
class Polyline {
public:
    // Nothing continues: the next line starts a polyline of its own.
    void end() { x_ = std::numeric_limits<float>::quiet_NaN(); }

    // A one-pixel dot at (x, y), painted at `at`, starts a polyline.
    void startAt(float x, float y, Pixel at)
    {
        x_ = x;
        y_ = y;
        painted_ = true;
        last_ = at;
        corner_ = false;
    }

    // Adds the line from (x1, y1) to (x2, y2), in twips, whose end pixels are
    // `ends`; `meeting` is the pixel that holds (x1, y1). A line that does not
    // start where the polyline ended starts a new one. plot(x, y) paints a
    // pixel inside box. Worked out where the line is drawn: called, the
    // browser's build passes the ends and the box through memory, for every
    // line of a curve; the rare bridge stays a call.
    template <typename Plot>
    [[gnu::always_inline]] void add(float x1, float y1, float x2, float y2, LineEnds ends, bool cornerSide,
                                    Pixel meeting, const ClipBox& box, Plot&& plot)
    {
        if (x1 != x_ || y1 != y_)
            painted_ = false;
        x_ = x2;
        y_ = y2;
        if (!ends.any()) {
            corner_ = false;
            return;
        }
        if (painted_) {
            const int dx = std::abs(ends.first.x - last_.x);
            const int dy = std::abs(ends.first.y - last_.y);
            if (dx > 1 || dy > 1)
                bridge(last_, ends.first, box, plot);
            else if (dx == 1 && dy == 1 && cornerSide && corner_ && inside(meeting, box))
                plot(meeting.x, meeting.y);
        }
        painted_ = true;
        last_ = ends.last;
        corner_ = cornerSide;
    }

private:
    static bool inside(Pixel p, const ClipBox& box)
    {
        return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
    }

    // The pixels strictly between two pixels along the segment joining their
    // centres, one per step along its longer extent, each rounded half away
    // from zero. Only the steps near the box are taken, however far apart the
    // two pixels lie.
    template <typename Plot>
    [[gnu::noinline]] static void bridge(Pixel from, Pixel to, const ClipBox& box, Plot& plot)
    {
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const int steps = static_cast<int>(std::max(std::abs(dx), std::abs(dy)));
        double lo = 1;
        double hi = steps - 1;
        const auto within = [&](double start, double delta, int low, int high) {
            if (delta == 0)
                return;
            const double a = (low - 1 - start) * steps / delta;
            const double b = (high + 1 - start) * steps / delta;
            lo = std::max(lo, std::floor(std::min(a, b)));
            hi = std::min(hi, std::ceil(std::max(a, b)));
        };
        within(from.x, dx, box.left, box.right);
        within(from.y, dy, box.top, box.bottom);
        // A bridge that passes the box by has lo past hi, and lo may then be
        // far beyond any int (a step of 3 pixels across, from 2^28 away);
        // otherwise both lie within 1..steps - 1.
        if (!(lo <= hi))
            return;
        for (int i = static_cast<int>(lo); i <= static_cast<int>(hi); ++i) {
            const Pixel p{from.x + static_cast<int>(std::lround(dx * i / steps)),
                          from.y + static_cast<int>(std::lround(dy * i / steps))};
            if (inside(p, box))
                plot(p.x, p.y);
        }
    }

    float x_ = std::numeric_limits<float>::quiet_NaN();  // where it ends, in twips; NaN when none
    float y_ = 0.0f;
    bool painted_ = false;  // whether it has painted a pixel, the last one at last_
    Pixel last_{};
    bool corner_ = false;  // whether its last line could turn a corner
};

}  // namespace trevanos::raster
