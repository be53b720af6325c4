#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "raster/raster_line.h"
#include "raster/raster_twips.h"

namespace trevanos::raster {

// The one-pixel lines between whole twips that are shorter than kReach twips
// each way, remembered by their shape: slanted ones as walkTwipLine walks them,
// those along an axis covering the pixels whose centres they pass (twipSpan).
// At the finest levels nearly every line is such a line, and its pixels
// depend only on where it starts within its pixel and how far it goes: moved
// by whole pixels (15 twips), the integer walk moves its pixels by as many.
// That holds while every coordinate is >= 0, where sixtyFourths does not
// change its rule, so other lines take the walk.
//
// A line at most 31 twips long each way covers at most three pixel centres
// along its major axis, within three pixels of the one it starts in: the
// pixels of a shape fit one 32-bit word.
class ShortTwipLines {
public:
    static constexpr int kReach = 32;

    ShortTwipLines() : kept_(static_cast<std::uint32_t*>(std::calloc(kKeys, sizeof(std::uint32_t))))
    {
        if (!kept_)
            throw std::bad_alloc();
    }

    static bool fits(int x1, int y1, int x2, int y2) { return (x1 | y1 | x2 | y2) >= 0 && fits(x2 - x1, y2 - y1); }

    // Whether a step is short enough each way.
    static bool fits(int dx, int dy)
    {
        constexpr unsigned kSpan = 2 * kReach - 1;  // -31..31
        return static_cast<unsigned>(dx + kReach - 1) < kSpan && static_cast<unsigned>(dy + kReach - 1) < kSpan;
    }

    struct Walked {
        LineEnds ends;
        // Along an axis and two pixels long or more: where two such lines
        // meet, they may touch only at a corner.
        bool cornerSide;
    };

    // The pixels of a line that fits() and has a length, handed to plot
    // unclipped and in the line's order; returns its end pixels.
    template <typename Plot>
    Walked walk(int x1, int y1, int x2, int y2, Plot&& plot)
    {
        const int cellX = twipPixel(x1);
        const int cellY = twipPixel(y1);
        const auto key = static_cast<std::uint32_t>((x1 - kTwipsPer * cellX) | (y1 - kTwipsPer * cellY) << 4 |
                                                    (x2 - x1 + kReach) << 8 | (y2 - y1 + kReach) << 14);
        std::uint32_t& kept = kept_[key];
        if (kept == kUnknown) [[unlikely]]
            kept = shape(key);
        const std::uint32_t pixels = kept;
        const unsigned count = pixels & 3u;
        if (count == 0)
            return {{}, false};
        const auto at = [&](unsigned k) {
            const unsigned bits = pixels >> (2 + 6 * k);
            return Pixel{cellX + static_cast<int>(bits & 7u) - kMargin, cellY + static_cast<int>(bits >> 3 & 7u) - kMargin};
        };
        const Pixel first = at(0);
        plot(first.x, first.y);
        if (count == 1)
            return {{first, first}, false};
        const Pixel last = at(count - 1);
        if (count == 3) {
            const Pixel middle = at(1);
            plot(middle.x, middle.y);
        }
        plot(last.x, last.y);
        return {{first, last}, (pixels & kCornerSide) != 0};
    }

private:
    // A shape's word: its pixel count, then its pixels' (x, y), 3 bits each,
    // from the start's pixel plus kMargin, then kCornerSide, and kKnown.
    static constexpr std::uint32_t kUnknown = 0;
    static constexpr std::uint32_t kCornerSide = 1u << 20;
    static constexpr std::uint32_t kKnown = 1u << 31;
    // The key: the start's twip within its pixel, x then y, 4 bits each, then
    // the step plus kReach, x then y, 6 bits each.
    static constexpr std::size_t kKeys = std::size_t{1} << 20;
    static constexpr int kMargin = 3;  // pixels; the shape is walked this far from 0

    static std::uint32_t shape(std::uint32_t key)
    {
        constexpr int kOrigin = kMargin * kTwipsPer;
        const int x1 = kOrigin + static_cast<int>(key & 15u);
        const int y1 = kOrigin + static_cast<int>(key >> 4 & 15u);
        const int x2 = x1 + static_cast<int>(key >> 8 & 63u) - kReach;
        const int y2 = y1 + static_cast<int>(key >> 14 & 63u) - kReach;
        std::array<Pixel, 3> walked{};
        unsigned count = 0;
        if (x1 == x2 || y1 == y2) {
            // Along an axis: the pixels whose centres it passes, in the row or
            // column the line lies in.
            const bool vertical = x1 == x2;
            const Span along = vertical ? twipSpan(y1, y2) : twipSpan(x1, x2);
            const int across = twipPixel(vertical ? x1 : y1);
            const bool forward = vertical ? y1 < y2 : x1 < x2;
            for (int k = along.first; k <= along.last; ++k) {
                const int c = forward ? k : along.first + along.last - k;
                walked[count++] = vertical ? Pixel{across, c} : Pixel{c, across};
            }
        } else {
            const ClipBox anywhere{-kTwipLimit, -kTwipLimit, kTwipLimit, kTwipLimit};
            const LineEnds ends =
                walkTwipLine(x1, y1, x2, y2, anywhere, [&](int x, int y) { walked[count++] = {x, y}; });
            // Walked along the major axis upward: put them in the line's order.
            if (count > 1 && (ends.first.x != walked[0].x || ends.first.y != walked[0].y))
                std::swap(walked[0], walked[count - 1]);
        }
        std::uint32_t pixels = kKnown | count | (count > 1 && (x1 == x2 || y1 == y2) ? kCornerSide : 0u);
        for (unsigned k = 0; k < count; ++k)
            pixels |= static_cast<std::uint32_t>(walked[k].x | walked[k].y << 3) << (2 + 6 * k);
        return pixels;
    }

    struct Free {
        void operator()(std::uint32_t* p) const { std::free(p); }
    };
    // By key, allocated as zeros (unknown) that the system provides page by
    // page as they are first touched: each step a figure uses fills one
    // kilobyte of it, the 225 starts of that step side by side.
    std::unique_ptr<std::uint32_t[], Free> kept_;
};

}  // namespace trevanos::raster
