#pragma once

#include "raster/text_hook.h"

namespace trevanos {

// The browser's text on a raster surface. The page measures it with its
// canvas's measureText in the box's font (Liberation Sans as a web font) and
// draws it with fillText over the pixels once they are on the canvas: the
// text is kept here, in order, for the page to fetch.
class CanvasText final : public TextHook {
public:
    explicit CanvasText(double scale) : scale_(scale) {}

    void draw(PixelBuffer& pixels, double x, double y, std::string_view text, Rgb colour) override;
    double advance(std::string_view text) const override;
    double lineSpacing() const override;

private:
    double scale_;
};

}  // namespace trevanos
