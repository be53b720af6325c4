#include "canvas/surface.h"

namespace trevanos {

void Surface::setForeColor(Rgb colour)
{
    fore_ = colour;
    pen_ = {colour, false};
    onForeColor(colour);
}

void Surface::setDrawWidth(int pixels)
{
    width_ = pixels;
    onDrawWidth(pixels);
}

void Surface::setDrawStyle(int style)
{
    style_ = style;
    onDrawStyle(style);
}

void Surface::print(std::string_view text, PrintMode mode)
{
    onPrint(text, mode);
    if (mode == PrintMode::Stay) {
        cx_ += textWidth(text);
    } else {
        cx_ = 0.0f;
        cy_ += lineHeight();
    }
}

}  // namespace trevanos
