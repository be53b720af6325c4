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

void Surface::onRelativeLines(float x, float y, const Move* moves, int count, Ink ink)
{
    for (int k = 0; k < count; ++k) {
        const Move& m = moves[k];
        onRelativeLine(x, y, m.dx, m.dy, m.x, m.y, ink);
        x = m.x;
        y = m.y;
    }
}

// A new run from the current point, after any held one.
void Surface::startRun(Ink ink)
{
    flush();
    heldX_ = cx_;
    heldY_ = cy_;
    heldInk_ = ink;
}

// Emptied before the surface sees the run: a surface that throws part way
// does not see the same lines again.
void Surface::release()
{
    const int count = heldCount_;
    heldCount_ = 0;
    onRelativeLines(heldX_, heldY_, held_.data(), count, heldInk_);
}

}  // namespace trevanos
