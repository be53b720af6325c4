#pragma once

#include <cstdint>
#include <vector>

#include "common/seeded_random.h"
#include "maps/map_set.h"

namespace trevanos {

// The moves before the points are kept: by then any start lies within
// stretch²⁰ of the set's size from it.
inline constexpr int kSkippedMoves = 20;

// The chance game on a set of maps, one move at a time: a map drawn by its
// probability, the point moved by it. Every face plays through this one, so
// that one seed places the same points on the desktop and on the page.
class MapsGame {
public:
    MapsGame(const MapSet& set, std::uint64_t seed);

    // The next point and the map that placed it.
    Vec2 move(std::uint8_t& map)
    {
        const double roll = random_.unit();
        std::size_t i = 0;
        while (i + 1 < cumulative_.size() && roll >= cumulative_[i])
            ++i;
        map = static_cast<std::uint8_t>(i);
        point_ = maps_[i].apply(point_);
        return point_;
    }

private:
    std::vector<AffineMap> maps_;
    std::vector<double> cumulative_;
    SeededRandom random_;
    Vec2 point_;
};

// The points after the skipped moves, compactly: x and y as floats, and the
// map that placed each.
struct ChaosPoints {
    std::vector<float> xy;
    std::vector<std::uint8_t> map;

    std::size_t size() const { return map.size(); }
};

ChaosPoints chaosPoints(const MapSet& set, std::uint64_t seed, std::size_t count);

// Where the points fall on a picture of width × height pixels showing the box
// (y up), each pixel counting its points, none kept: for more points than a
// list could hold. A count stops at its largest value.
struct Density {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> count;  // row by row, the top row first
    std::uint32_t most = 0;
};

struct PixelView {
    int width = 0;
    int height = 0;
    Box shown;
};

// The picture every face draws the points in: its longer side `side`
// pixels, the set's bounds with a small margin, a unit as long across as up.
PixelView pictureView(const MapSet& set, int side);

Density chaosDensity(const MapSet& set, std::uint64_t seed, std::size_t count, const PixelView& view);

// The points plotted one pixel each, row by row from the top: 0 where none
// fell, else 1 + the map that placed the last point there. Every face
// colours these alike (colourOf), so one seed gives the same pixels on the
// desktop, in trevanos-render and on the page.
std::vector<std::uint8_t> plottedPoints(const MapSet& set, std::uint64_t seed, std::size_t count, const PixelView& view);

}  // namespace trevanos
