#pragma once

#include <span>
#include <string_view>

#include "canvas/rgb.h"
#include "canvas/surface.h"

namespace trevanos {

// One step of an explanation, as texto carries it out on the box.
struct Step {
    enum class Kind {
        Blank,    // an empty line
        Colour,   // the pen colour for the text that follows
        Stay,     // a piece of text; the next one continues on the same line
        End,      // a piece of text that ends its line
        Diagram,  // a construction drawing at the right of the box
        Title,    // the figure's title goes into the title label
    };

    Kind kind;
    std::string_view text{};
    Rgb colour{};
    void (*diagram)(Surface&) = nullptr;
};

// A figure's title and the steps that explain it, in order.
struct Explanation {
    std::string_view title;
    std::span<const Step> steps;
    std::string_view paragraph;  // the steps as one paragraph, red words between <em> and </em>
};

// The context in which titles and paragraphs are translated.
inline constexpr const char* kExplanationContext = "Explicacion";

// The eight explanations; the figure table gives each figure its own.
extern const Explanation kExplanationCopo;
extern const Explanation kExplanationAnticopo;
extern const Explanation kExplanationSierpinski;
extern const Explanation kExplanationDragon;
extern const Explanation kExplanationHilbert;
extern const Explanation kExplanationMandelbrot;
extern const Explanation kExplanationArbol;
extern const Explanation kExplanationAlfombra;

}  // namespace trevanos
