#pragma once

#include <nlohmann/json.hpp>

#include "fractal/core_text.h"
#include "measure/number_text.h"

namespace trevanos {

// A text of the core for the page to translate: {"context", "text", "args",
// "capitalised"}, each argument a string already written in the language's
// marks (a number, a formula, words) or a text of the same kind, translated
// in its turn. No context: the text is a frame kept as written.
nlohmann::json pageText(const CoreText& text, NumberMarks marks);

}  // namespace trevanos
