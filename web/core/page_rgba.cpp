/*
 * Turns the core's pixel colours into the byte order that a canvas ImageData reads.
 */
#include "page_rgba.h"

namespace trevanos {

const std::uint8_t* asRgba(const RasterSurface& surface, std::vector<std::uint32_t>& out)
{
    return asRgba(surface.pixels(), out);
}

const std::uint8_t* asRgba(const PixelBuffer& buffer, std::vector<std::uint32_t>& out)
{
    out.resize(buffer.pixels.size());
    for (std::size_t k = 0; k < out.size(); ++k) {
        const std::uint32_t p = buffer.pixels[k];
        // Swaps red and blue, keeping green and alpha: 0xFF112233 becomes 0xFF332211, which
        // WebAssembly stores little-endian as the bytes 11 22 33 FF, that is R, G, B, A.
        out[k] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    }
    return reinterpret_cast<const std::uint8_t*>(out.data());
}

}  // namespace trevanos
