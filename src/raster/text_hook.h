#pragma once

#include <string_view>

#include "canvas/rgb.h"
#include "raster/pixel_buffer.h"

namespace trevanos {

// How a raster surface prints: the lines and dots are its own, the text is
// drawn and measured by whoever has the fonts (Qt's on the desktop, the
// canvas's in the browser). Lengths are device pixels.
class TextHook {
public:
    virtual ~TextHook() = default;
    // Draws the text with its top left corner at (x, y).
    virtual void draw(PixelBuffer& pixels, double x, double y, std::string_view text, Rgb colour) = 0;
    // How far the text moves the print position along its line.
    virtual double advance(std::string_view text) const = 0;
    // From one line's top to the next one's.
    virtual double lineSpacing() const = 0;
};

}  // namespace trevanos
