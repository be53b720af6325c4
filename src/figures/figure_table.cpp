/*
 * Holds the eight figures in one constexpr table and finds them by id, by numeric code or by
 * driver name. Each row's driver is an adapter: withTurtle builds a Turtle on the canvas and the
 * caller's heading for a turtle recursion, while direct hands the surface straight to a recursion
 * that draws by coordinates. drawFigure derives q from the level and the row's flag, then calls
 * the driver with the row's starting length p. A static_assert keeps each row's id equal to its
 * index, which the id and code lookups rely on.
 */
#include "figures/figure_table.h"

#include "canvas/translatable.h"

#include "explain/explanation_table.h"
#include "figures/figures.h"
#include "turtle/turtle.h"

namespace trevanos {

namespace {

template <void (*draw)(Turtle&, Int16, Int16)>
void withTurtle(Surface& canvas, Int16& rumbo, Int16 p, Int16 q)
{
    // The turtle is made from the caller's rumbo, and turtle figures then set their own starting
    // heading through it.
    Turtle t(canvas, rumbo);
    draw(t, p, q);
}

// Coordinate figures take no heading, so the rumbo argument is left unnamed and unread.
template <void (*draw)(Surface&, Int16, Int16)>
void direct(Surface& canvas, Int16&, Int16 p, Int16 q)
{
    draw(canvas, p, q);
}

}  // namespace

// The captions are the figures' names wherever they are shown, translated in
// the context "Figura"; "&" marks the access key, which must differ from the
// other seven's in each language.
constexpr std::array<Figure, 8> kFigures{{
    {FigureId::Copo, "ocopo", QT_TRANSLATE_NOOP("Figura", "&Cristal de nieve"), "copo", withTurtle<copo>, 5700, false, 7, kExplanationCopo},
    {FigureId::Anticopo, "oAnticopo", QT_TRANSLATE_NOOP("Figura", "&Anticristal"), "anticopo", withTurtle<anticopo>, 5700, false, 7, kExplanationAnticopo},
    {FigureId::Sierpinski, "osierpinski", QT_TRANSLATE_NOOP("Figura", "Curvas de &Sierpinski"), "sierpinski", direct<sierpinski>, 6000, false, 8, kExplanationSierpinski},
    {FigureId::Dragon, "odragon", QT_TRANSLATE_NOOP("Figura", "Curva dragó&n"), "dragon", withTurtle<dragon>, 4000, false, 14, kExplanationDragon},
    {FigureId::Hilbert, "oHilbert", QT_TRANSLATE_NOOP("Figura", "Curva de &Hilbert"), "hilbert", direct<hilbert>, 6000, false, 9, kExplanationHilbert},
    {FigureId::Mandelbrot, "Omandelbrot", QT_TRANSLATE_NOOP("Figura", "Curva de &Mandelbrot"), "mandelbrot", withTurtle<mandelbrot>, 3400, true, 5, kExplanationMandelbrot},
    {FigureId::Arbol, "Oarbol", QT_TRANSLATE_NOOP("Figura", "Á&rbol"), "arbol", withTurtle<arbol>, 1000, true, 9, kExplanationArbol},
    {FigureId::Alfombra, "oalfombra", QT_TRANSLATE_NOOP("Figura", "A&lfombra de Sierpinski"), "alfombra", direct<alfombra>, 6000, false, 7, kExplanationAlfombra},
}};

// A figure's code is its place in the table, checked once here.
static_assert([] {
    for (std::size_t k = 0; k < kFigures.size(); ++k)
        if (static_cast<std::size_t>(kFigures[k].id) != k)
            return false;
    return true;
}());

const Figure& figureOf(FigureId id) { return kFigures[static_cast<std::size_t>(id)]; }

const Figure* figureByCode(int code)
{
    // Codes come from outside, so -1 or 8 give nullptr instead of indexing past the eight rows.
    if (code < 0 || code >= static_cast<int>(kFigures.size()))
        return nullptr;
    return &kFigures[static_cast<std::size_t>(code)];
}

const Figure* figureByName(std::string_view name)
{
    // A linear scan over the eight rows; the driver names are distinct, so at most one row
    // matches.
    for (const Figure& f : kFigures)
        if (f.name == name)
            return &f;
    return nullptr;
}

void drawFigure(const Figure& figure, Surface& canvas, Int16& rumbo, Int16 nivel)
{
    // For Mandelbrot, which has levelMinusOne set, level 1 gives q = 0, and each ladom then draws
    // a straight side, so the level is the plain square.
    const Int16 q = figure.levelMinusOne ? nivel - 1 : nivel;
    figure.driver(canvas, rumbo, figure.p, q);
}

}  // namespace trevanos
