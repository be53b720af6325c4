#pragma once

#include "canvas/surface.h"
#include "common/int16.h"
#include "turtle/turtle.h"

// The eight figures as the recursions that draw them. Lengths are twips, q is the
// number of levels still to expand; all arithmetic is checked 16-bit.
namespace trevanos {

// Koch snowflake (teeth outward) and anti-snowflake (teeth inward).
void copo(Turtle& t, Int16 p, Int16 q);
void lado(Turtle& t, Int16 p, Int16 q);
void anticopo(Turtle& t, Int16 p, Int16 q);
void antilado(Turtle& t, Int16 p, Int16 q);

// Closed Sierpinski curve in its square frame: bottom, right, top, left quarters.
void sierpinski(Surface& s, Int16 p, Int16 q);
void ha(Surface& s, Int16 p, Int16 q);
void hb(Surface& s, Int16 p, Int16 q);
void hc(Surface& s, Int16 p, Int16 q);
void hd(Surface& s, Int16 p, Int16 q);

// Dragon curve; r is the bending sign, +1 or -1.
void dragon(Turtle& t, Int16 p, Int16 q);
void dralado(Turtle& t, Int16 p, Int16 q, Int16 r);

// Hilbert curve over its grid.
void hilbert(Surface& s, Int16 p, Int16 q);
void hha(Surface& s, Int16 p, Int16 q);
void hhb(Surface& s, Int16 p, Int16 q);
void hhc(Surface& s, Int16 p, Int16 q);
void hhd(Surface& s, Int16 p, Int16 q);

// Quadratic Koch island ("Curva de Mandelbrot").
void mandelbrot(Turtle& t, Int16 p, Int16 q);
void ladom(Turtle& t, Int16 p, Int16 q);

// Tree of 60-degree forks; a is the angle between the two branches.
void arbol(Turtle& t, Int16 p, Int16 q);
void rama(Turtle& t, Int16 p, Int16 q, Int16 a);

// Sierpinski carpet: squares given by their bottom-left corner (x, y) and side p.
void alfombra(Surface& s, Int16 p, Int16 q);
void cuadradopb(Surface& s, Int16 x, Int16 y, Int16 p, Int16 q);
void cuadradob(Surface& s, Int16 x, Int16 y, Int16 p, Int16 q);

}  // namespace trevanos
