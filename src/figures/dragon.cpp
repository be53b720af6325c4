#include <cmath>

#include "figures/figures.h"

namespace trevanos {

void dragon(Turtle& t, Int16 p, Int16 q)
{
    t.rumbo = 0;
    const Int16 x = Int16(4200) - p / 2;
    const Int16 y = Int16(4200) - p / 4;
    t.canvas.pset(static_cast<float>(x.value()), static_cast<float>(y.value()));
    dralado(t, p, q, 1);
}

// A span becomes a right angle of two spans p/sqrt(2) long, rounded to whole
// twips. The first half always bends one way and the second the other, which is
// what makes the turns read as the paper-folding sequence.
void dralado(Turtle& t, Int16 p, Int16 q, Int16 r)
{
    if (q == 0) {
        t.Av(p);
        return;
    }
    const Int16 k = q - 1;
    const Int16 s = Turtle::roundHalfUp(p.value() / std::sqrt(2.0));
    t.gd(r * 45);
    t.canvas.copyBegins(q.value(), 0);
    dralado(t, s, k, 1);
    t.gi(r * 90);
    t.canvas.copyBegins(q.value(), 1);
    dralado(t, s, k, -1);
    t.gd(r * 45);
}

}  // namespace trevanos
