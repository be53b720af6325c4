#pragma once

#include <string_view>

namespace trevanos {

// A figure's title and its explanation as one paragraph, the form translators
// see: the box's own Spanish without its line breaks, with the red words between
// <em> and </em>. Translated in the context kExplanationContext; the Spanish
// box itself is printed from its table of steps (explanation_table.h).
struct ExplanationMessage {
    std::string_view title;
    std::string_view text;
};

inline constexpr const char* kExplanationContext = "Explicacion";

// The message of a figure code, or nullptr outside 0..7.
const ExplanationMessage* explanationMessageFor(int figura);

}  // namespace trevanos
