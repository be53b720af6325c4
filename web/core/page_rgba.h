#pragma once

#include <cstdint>
#include <vector>

#include "raster/raster_surface.h"

namespace trevanos {

// The surface's 0xFFRRGGBB pixels as the bytes R, G, B, A a canvas's
// ImageData takes, written into out, which the page reads until the next call.
const std::uint8_t* asRgba(const RasterSurface& surface, std::vector<std::uint32_t>& out);
const std::uint8_t* asRgba(const PixelBuffer& buffer, std::vector<std::uint32_t>& out);

}  // namespace trevanos
