#pragma once

#include <array>
#include <cmath>

namespace trevanos::raster {

// Pens wider than this many device pixels are drawn this wide. The program's
// widest pen is 3 pixels, 24 at the largest scale.
inline constexpr int kMaxPenPixels = 64;

// The whole pixel that holds a device coordinate. Far-off values (and NaN) are
// pinned well outside any buffer, so they convert without overflow.
inline int pixelOf(double d)
{
    constexpr double kFar = 1 << 28;
    if (!(d > -kFar))
        return -(1 << 28);
    if (d > kFar)
        return 1 << 28;
    const int i = static_cast<int>(d);
    return i - (d < i ? 1 : 0);
}

// The round footprint of a pen `size` pixels wide: the pixels whose centres lie
// within the circle of that diameter drawn in a size x size square. Up to 3
// pixels that is the whole square; wider pens lose their corners. The shape is
// symmetric, so row k and column k of it have the same extent.
class RoundPen {
public:
    struct Run {
        int from;  // first and last pixel of the run, from the square's left or top
        int to;
    };

    explicit RoundPen(int size = 1)
    {
        size_ = size < 1 ? 1 : size > kMaxPenPixels ? kMaxPenPixels : size;
        const double r = size_ / 2.0;
        for (int k = 0; k < size_; ++k) {
            const double dy = k + 0.5 - r;
            const double half = std::sqrt(r * r - dy * dy);
            // Pixel centres j + 0.5 within [r - half, r + half].
            runs_[k] = {static_cast<int>(std::ceil(r - half - 0.5)),
                        static_cast<int>(std::floor(r + half - 0.5))};
        }
    }

    int size() const { return size_; }
    Run run(int k) const { return runs_[k]; }

private:
    int size_ = 1;
    std::array<Run, kMaxPenPixels> runs_{};
};

}  // namespace trevanos::raster
