#pragma once

#include "canvas/surface.h"
#include "common/int16.h"

namespace trevanos {

// 3.141593/180: the program's own degree, not the exact pi/180. With the exact
// factor some moves come out one twip different.
inline constexpr double kDegree = 0.017453294444444444;

// A heading in whole degrees over the canvas's current point. The turtle has no
// position of its own: every move is a relative line from wherever the pen is.
class Turtle {
public:
    Turtle(Surface& canvas, Int16& rumbo) : canvas(canvas), rumbo(rumbo) {}

    // Forward, drawing. Each component is rounded on its own with
    // floor(v + 0.5), and the sine term is rounded before it is negated for the
    // downward y axis. Errors accumulate.
    void Av(Int16 n);
    // Backward, drawing; undoes Av(n) at the same heading.
    void re(Int16 n);
    // Turns left (counter-clockwise on screen) and right. The heading is the
    // signed remainder by 360 of the checked sum, never normalised: -270 and
    // 90 point alike but round differently.
    void gi(Int16 n) { rumbo = (rumbo + n) % 360; }
    void gd(Int16 n) { rumbo = (rumbo - n) % 360; }

    // floor(v + 0.5) as a 16-bit value; out of range (or not a number) it
    // overflows.
    static Int16 roundHalfUp(double v);

    Surface& canvas;
    Int16& rumbo;  // 0 points right, 90 up the screen
};

}  // namespace trevanos
