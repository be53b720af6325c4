#pragma once

#include "canvas/surface.h"
#include "common/int16.h"

namespace trevanos {

// 3.141593/180: the program's own degree, not the exact pi/180. With the exact
// factor some moves come out one twip different.
inline constexpr double kGrado = 0.017453294444444444;

// A heading in whole degrees over the canvas's current point. The turtle has no
// position of its own: every move is a relative line from wherever the pen is.
class Turtle {
public:
    Turtle(Surface& canvas, Int16& rumbo) : canvas(canvas), rumbo(rumbo) {}

    void Av(Int16 n);  // forward, drawing
    void re(Int16 n);  // backward, drawing; undoes Av(n) at the same heading
    void gi(Int16 n);  // turn left (counter-clockwise on screen)
    void gd(Int16 n);  // turn right

    Surface& canvas;
    // 0 points right, 90 up the screen. Kept as a signed remainder in -359..359,
    // never normalised: -270 and 90 point alike but round differently.
    Int16& rumbo;
};

}  // namespace trevanos
