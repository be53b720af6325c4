#include "figures/figures.h"

namespace trevanos {

// The island is walked clockwise, so left of travel is outside.
void mandelbrot(Turtle& t, Int16 p, Int16 q)
{
    t.rumbo = 90;
    t.canvas.pset(2460, 4800);
    for (int i = 0; i < 4; ++i) {
        ladom(t, p, q);
        t.gd(90);
    }
}

// Eight strokes of a quarter of the length, in units along the side: 1, left 1,
// 1, right 2, 1, left 1, 1. A tooth rises outward over the second quarter and a
// notch sinks inward over the third; the side still ends four units along.
void ladom(Turtle& t, Int16 p, Int16 q)
{
    if (q == 0) {
        t.Av(p);
        return;
    }
    const Int16 s = p / 4;
    const Int16 k = q - 1;
    t.canvas.copyBegins(q.value(), 0);
    ladom(t, s, k);
    t.gi(90);
    t.canvas.copyBegins(q.value(), 1);
    ladom(t, s, k);
    t.gd(90);
    t.canvas.copyBegins(q.value(), 2);
    ladom(t, s, k);
    t.gd(90);
    t.canvas.copyBegins(q.value(), 3);
    ladom(t, s, k);
    t.canvas.copyBegins(q.value(), 4);
    ladom(t, s, k);
    t.gi(90);
    t.canvas.copyBegins(q.value(), 5);
    ladom(t, s, k);
    t.gi(90);
    t.canvas.copyBegins(q.value(), 6);
    ladom(t, s, k);
    t.gd(90);
    t.canvas.copyBegins(q.value(), 7);
    ladom(t, s, k);
}

}  // namespace trevanos
