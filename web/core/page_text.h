#pragma once

#include <nlohmann/json.hpp>

#include "fractal/core_text.h"
#include "measure/number_text.h"

namespace trevanos {

// A text of the core for the page to translate: {"context", "text",
// "capitalised", "accessKey", "parts"}, a part either written already (a number in the
// language's marks, a formula, words from outside) or a text of its own.
// The page translates each text whole, then puts its parts in.
nlohmann::json pageText(const CoreText& text, NumberMarks marks);

}  // namespace trevanos
