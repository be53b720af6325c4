#include "canvas/surface.h"

namespace trevanos {

void Surface::setForeColor(Rgb colour)
{
    flush();
    fore_ = colour;
    pen_ = {colour, false};
    onForeColor(colour);
}

void Surface::setDrawWidth(int pixels)
{
    flush();
    width_ = pixels;
    onDrawWidth(pixels);
}

void Surface::setDrawStyle(int style)
{
    flush();
    style_ = style;
    onDrawStyle(style);
}

void Surface::print(std::string_view text, PrintMode mode)
{
    flush();
    onPrint(text, mode);
    if (mode == PrintMode::Stay) {
        cx_ += textWidth(text);
    } else {
        cx_ = 0.0f;
        cy_ += lineHeight();
    }
}

Surface::Place Surface::onRelativeLines(float x, float y, const Move* moves, int count, Ink ink)
{
    for (int k = 0; k < count; ++k) {
        const Move& m = moves[k];
        const float x2 = x + m.dx;
        const float y2 = y + m.dy;
        onRelativeLine(x, y, m.dx, m.dy, x2, y2, ink);
        x = x2;
        y = y2;
    }
    return {x, y};
}

// A new run from the current point, after any held one.
void Surface::startRun(Ink ink)
{
    flush();
    heldInk_ = ink;
}

Surface::Place Surface::heldEnd(int count) const
{
    Place end{cx_, cy_};
    for (int k = 0; k < count; ++k) {
        end.x += held_[static_cast<std::size_t>(k)].dx;
        end.y += held_[static_cast<std::size_t>(k)].dy;
    }
    return end;
}

// The run is emptied before the surface sees it: a surface that throws part
// way does not see the same lines again.
void Surface::release()
{
    const int count = heldCount_;
    heldCount_ = 0;
    const Place end = onRelativeLines(cx_, cy_, held_.data(), count, heldInk_);
    cx_ = end.x;
    cy_ = end.y;
}

}  // namespace trevanos
