#include "canvas/surface.h"

namespace trevanos {

void Surface::cls() { onClear(); }

void Surface::pset(float x, float y)
{
    onDot(x, y, pen());
    cx_ = x;
    cy_ = y;
}

void Surface::pset(float x, float y, Rgb colour)
{
    onDot(x, y, {colour, true});
    cx_ = x;
    cy_ = y;
}

void Surface::line(float x1, float y1, float x2, float y2)
{
    onLine(x1, y1, x2, y2, pen());
    cx_ = x2;
    cy_ = y2;
}

void Surface::line(float x1, float y1, float x2, float y2, Rgb colour)
{
    onLine(x1, y1, x2, y2, {colour, true});
    cx_ = x2;
    cy_ = y2;
}

void Surface::rline(float dx, float dy)
{
    const float x = cx_ + dx;
    const float y = cy_ + dy;
    onRelativeLine(cx_, cy_, dx, dy, x, y, pen());
    cx_ = x;
    cy_ = y;
}

void Surface::rline(float dx, float dy, Rgb colour)
{
    const float x = cx_ + dx;
    const float y = cy_ + dy;
    onRelativeLine(cx_, cy_, dx, dy, x, y, {colour, true});
    cx_ = x;
    cy_ = y;
}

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
