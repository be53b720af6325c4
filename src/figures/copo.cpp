#include "figures/figures.h"

namespace trevanos {

namespace {

// Both snowflakes walk the same triangle clockwise from its bottom-left corner;
// only the side procedure decides where the teeth point.
template <void (*side)(Turtle&, Int16, Int16)>
void triangle(Turtle& t, Int16 p, Int16 q)
{
    t.rumbo = 90;
    t.canvas.pset(2500, 5850);
    for (int i = 0; i < 3; ++i) {
        side(t, p, q);
        t.gd(120);
    }
}

// A side of level 1 is one stroke, drawn in place: of the snowflake's sides
// at level 7 three quarters are strokes, and a call for each would cost more
// than the stroke.
template <void (*side)(Turtle&, Int16, Int16)>
void part(Turtle& t, Int16 p, Int16 q)
{
    if (q == 1)
        t.Av(p);
    else
        side(t, p, q);
}

}  // namespace

void copo(Turtle& t, Int16 p, Int16 q) { triangle<lado>(t, p, q); }
void anticopo(Turtle& t, Int16 p, Int16 q) { triangle<antilado>(t, p, q); }

// A side of level q is four sides of level q - 1 and a third of the length, with
// a 60-degree tooth to the left of travel: outside the clockwise triangle.
void lado(Turtle& t, Int16 p, Int16 q)
{
    if (q == 1) {
        t.Av(p);
        return;
    }
    const Int16 s = p / 3;
    const Int16 k = q - 1;
    part<lado>(t, s, k);
    t.gi(60);
    part<lado>(t, s, k);
    t.gd(120);
    part<lado>(t, s, k);
    t.gi(60);
    part<lado>(t, s, k);
}

// The same with every turn mirrored: the tooth points into the triangle.
void antilado(Turtle& t, Int16 p, Int16 q)
{
    if (q == 1) {
        t.Av(p);
        return;
    }
    const Int16 s = p / 3;
    const Int16 k = q - 1;
    part<antilado>(t, s, k);
    t.gd(60);
    part<antilado>(t, s, k);
    t.gi(120);
    part<antilado>(t, s, k);
    t.gd(60);
    part<antilado>(t, s, k);
}

}  // namespace trevanos
