#pragma once

#include <string>
#include <string_view>

namespace trevanos {

// A file name without its ending, from any words in UTF-8: lower case, marks
// on the letters a..z dropped ("dragón" gives "dragon", "ñ" "n"), other
// letters and numbers kept with their marks ("שלום", "雪花", "हिन्दी"), each
// run of blanks and apostrophes one "-", everything else left out:
// "Curva dragón, nivel 10" gives "curva-dragon-nivel-10", "L'arbre"
// "l-arbre". The desktop and the page name their files by it.
std::string fileStemFrom(std::string_view utf8);

// The stem of a name, or, for a name of signs alone, which gives none, the
// stem of the other words: a pupil's generator named "¡¿?!" is saved as one
// without a name ("tu-fractal.json") rather than as a hidden ".json".
std::string fileStemOr(std::string_view name, std::string_view otherwise);

}  // namespace trevanos
