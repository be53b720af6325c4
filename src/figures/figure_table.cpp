#include "figures/figure_table.h"

#include "figures/figures.h"
#include "turtle/turtle.h"

namespace trevanos {

namespace {

template <void (*draw)(Turtle&, Int16, Int16)>
void withTurtle(Surface& canvas, Int16& rumbo, Int16 p, Int16 q)
{
    Turtle t(canvas, rumbo);
    draw(t, p, q);
}

template <void (*draw)(Surface&, Int16, Int16)>
void direct(Surface& canvas, Int16&, Int16 p, Int16 q)
{
    draw(canvas, p, q);
}

}  // namespace

const std::array<Figure, 8> kFiguras{{
    {0, "ocopo", "&Cristal de nieve", "copo", withTurtle<copo>, 5700, false, 7},
    {1, "oAnticopo", "&Anticristal", "anticopo", withTurtle<anticopo>, 5700, false, 7},
    {2, "osierpinski", "Curvas de &Sierpinski", "sierpinski", direct<sierpinski>, 6000, false, 8},
    {3, "odragon", "Curva dragó&n", "dragon", withTurtle<dragon>, 4000, false, 14},
    {4, "oHilbert", "Curva de &Hilbert", "hilbert", direct<hilbert>, 6000, false, 9},
    {5, "Omandelbrot", "Curva de &Mandelbrot", "mandelbrot", withTurtle<mandelbrot>, 3400, true, 5},
    {6, "Oarbol", "Á&rbol", "arbol", withTurtle<arbol>, 1000, true, 9},
    {7, "oalfombra", "A&lfombra de Sierpinski", "alfombra", direct<alfombra>, 6000, false, 7},
}};

const Figure* figureByCode(int code)
{
    if (code < 0 || code >= static_cast<int>(kFiguras.size()))
        return nullptr;
    return &kFiguras[static_cast<std::size_t>(code)];
}

const Figure* figureByName(std::string_view name)
{
    for (const Figure& f : kFiguras)
        if (f.name == name)
            return &f;
    return nullptr;
}

void drawFigure(const Figure& figure, Surface& canvas, Int16& rumbo, Int16 nivel)
{
    const Int16 q = figure.levelMinusOne ? nivel - 1 : nivel;
    figure.driver(canvas, rumbo, figure.p, q);
}

}  // namespace trevanos
