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
    t.canvas.copyBegins(q.value(), 0);
    lado(t, s, k);
    t.gi(60);
    t.canvas.copyBegins(q.value(), 1);
    lado(t, s, k);
    t.gd(120);
    t.canvas.copyBegins(q.value(), 2);
    lado(t, s, k);
    t.gi(60);
    t.canvas.copyBegins(q.value(), 3);
    lado(t, s, k);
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
    t.canvas.copyBegins(q.value(), 0);
    antilado(t, s, k);
    t.gd(60);
    t.canvas.copyBegins(q.value(), 1);
    antilado(t, s, k);
    t.gi(120);
    t.canvas.copyBegins(q.value(), 2);
    antilado(t, s, k);
    t.gd(60);
    t.canvas.copyBegins(q.value(), 3);
    antilado(t, s, k);
}

}  // namespace trevanos
