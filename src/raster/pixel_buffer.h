#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/rgb.h"

namespace trevanos {

// The pixels a raster surface draws into, row after row, each 0xFFRRGGBB: the
// layout of Qt's RGB32 images, so that the desktop shows them without a copy,
// and one byte swap from the browser's RGBA.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    PixelBuffer(int w, int h, std::uint32_t fill)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill)
    {
    }

    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }
    // The colour at (x, y), inside the buffer.
    Rgb at(int x, int y) const
    {
        const std::uint32_t p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                       static_cast<std::size_t>(x)];
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)};
    }
};

}  // namespace trevanos
