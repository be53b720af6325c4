#pragma once

#include <string>
#include <vector>

#include "canvas/translatable.h"

namespace trevanos {

// A sentence for people, as the core hands it up: the Spanish text, marked
// for translation in the context "Generador" and holding %1, %2… where the
// arguments go, so that the layer that shows it translates the whole
// sentence before putting the numbers and names in.
struct Wording {
    const char* text = nullptr;  // null where there is nothing to say
    std::vector<std::string> args;

    bool empty() const { return text == nullptr; }
    // The Spanish sentence with its arguments in place.
    std::string spanish() const;
};

}  // namespace trevanos
