#include "figures/figures.h"

namespace trevanos {

void arbol(Turtle& t, Int16 p, Int16 q)
{
    const Int16 a = 60;
    t.rumbo = 90;
    t.canvas.setDrawWidth(2);
    t.canvas.pset(5000, 5200);
    rama(t, p, q + 1, a);
    t.canvas.setDrawWidth(1);
}

// A fork: a long branch of 2p half the angle to the left and a short one of p
// half the angle to the right, each walked out and back so the pen ends at the
// fork's root. Both subtrees get (2p)/3, so the tree leans left.
void rama(Turtle& t, Int16 p, Int16 q, Int16 a)
{
    if (q <= 0)
        return;
    const Int16 largo = p * 2;
    const Int16 sub = largo / 3;
    const Int16 k = q - 1;
    t.gi(a / 2);
    t.Av(largo);
    t.canvas.copyBegins(q.value(), 0);
    rama(t, sub, k, a);
    t.canvas.copyBegins(q.value(), -1);
    t.re(largo);
    t.gd(a);
    t.Av(p);
    t.canvas.copyBegins(q.value(), 1);
    rama(t, sub, k, a);
    t.canvas.copyBegins(q.value(), -1);
    t.re(p);
    t.gi(a / 2);
}

}  // namespace trevanos
