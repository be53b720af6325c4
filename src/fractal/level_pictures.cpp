/*
 * Lays fractal levels side by side in one white pixel buffer: stripLevels picks levels 1 up to
 * four, stripGap turns the scale into a gap, and levelStrip draws each level on its own canvas,
 * with copies coloured or plain, then copies its rows into a strip sized from the first picture.
 */
#include "fractal/level_pictures.h"

#include <algorithm>
#include <cmath>

#include "canvas/twips.h"
#include "fractal/copy_colours.h"
#include "raster/raster_surface.h"

namespace trevanos {

namespace {

constexpr int kStripLevels = 4;
constexpr std::uint32_t kWhitePixel = 0xFFFFFFFFu;

}  // namespace

std::vector<int> stripLevels(const Fractal& fractal)
{
    std::vector<int> levels;
    for (int n = 1; n <= std::min(kStripLevels, fractal.highest()); ++n)
        levels.push_back(n);
    return levels;
}

// Four pixels at scale 1; scale 0.5 gives 2, and scale 0.1 rounds to 0 and is raised to 1.
int stripGap(double scale) { return std::max(1, static_cast<int>(std::lround(4 * scale))); }

PixelBuffer levelStrip(const Fractal& fractal, const std::vector<int>& levels, double scale, bool copies)
{
    const int gap = stripGap(scale);
    PixelBuffer strip(0, 0, kWhitePixel);
    for (std::size_t k = 0; k < levels.size(); ++k) {
        RasterSurface picture1(kFigureCanvasWidth, kFigureCanvasHeight, scale, kCanvasGrey, kRed);
        if (copies)
            drawCopies(picture1, fractal, levels[k]);
        else
            fractal.draw(picture1, levels[k], false);
        const PixelBuffer& one = picture1.pixels();
        // The strip is sized once, from the first picture: three levels 100 pixels wide with a gap
        // of 2 give 3·100 + 2·2 = 304, the third starting at 2·(100 + 2) = 204.
        if (strip.pixels.empty()) {
            const int across = static_cast<int>(levels.size());
            strip = PixelBuffer(across * one.width + (across - 1) * gap, one.height, kWhitePixel);
        }
        const int left = static_cast<int>(k) * (one.width + gap);
        for (int y = 0; y < one.height; ++y) {
            const auto* from = one.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(one.width);
            std::copy(from, from + one.width, strip.row(y) + left);
        }
    }
    return strip;
}

}  // namespace trevanos
