#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "canvas/surface.h"
#include "common/int16.h"

namespace trevanos {

// One row per figure code: its option button, the driver the redraw calls with
// the starting length p and the level argument q, and the highest level.
struct Figure {
    using Driver = void (*)(Surface& canvas, Int16& rumbo, Int16 p, Int16 q);

    int code;
    std::string_view option;   // the option button's name
    std::string_view caption;  // its caption, "&" before the access key
    std::string_view name;     // the driver's name
    Driver driver;
    Int16 p;
    bool levelMinusOne;        // q is the level - 1 instead of the level
    int maximum;
};

extern const std::array<Figure, 8> kFiguras;

// The figure of a code 0..7, or of its driver's name.
const Figure* figureByCode(int code);
const Figure* figureByName(std::string_view name);

// Draws the figure on a canvas that the caller has just cleared, at a level the
// caller has already limited to 1..maximum. rumbo is the window's heading.
void drawFigure(const Figure& figure, Surface& canvas, Int16& rumbo, Int16 nivel);

}  // namespace trevanos
