#pragma once

#include <array>
#include <string_view>

#include "canvas/surface.h"
#include "common/int16.h"

namespace trevanos {

struct Explanation;

// The eight figures in the order of their option buttons; a figure's code, on
// the command line, in the settings and as the button's index, is its place here.
enum class FigureId { Copo, Anticopo, Sierpinski, Dragon, Hilbert, Mandelbrot, Arbol, Alfombra };

// One row per figure: its option button, the driver the redraw calls with the
// starting length p and the level argument q, the highest level and the text
// that explains it.
struct Figure {
    using Driver = void (*)(Surface& canvas, Int16& rumbo, Int16 p, Int16 q);

    FigureId id;
    std::string_view option;   // the option button's name
    std::string_view caption;  // its caption, "&" before the access key
    std::string_view name;     // the driver's name
    Driver driver;
    Int16 p;
    bool levelMinusOne;        // q is the level - 1 instead of the level
    int maximum;
    const Explanation& explanation;

    int code() const { return static_cast<int>(id); }
};

extern const std::array<Figure, 8> kFigures;

const Figure& figureOf(FigureId id);

// Where a code comes in from outside: the figure of a code 0..7, or of its
// driver's name; nullptr for anything else.
const Figure* figureByCode(int code);
const Figure* figureByName(std::string_view name);

// Draws the figure on a canvas that the caller has just cleared, at a level the
// caller has already limited to 1..maximum. rumbo is the window's heading.
void drawFigure(const Figure& figure, Surface& canvas, Int16& rumbo, Int16 nivel);

}  // namespace trevanos
