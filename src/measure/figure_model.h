#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "figures/figure_table.h"
#include "measure/exact_value.h"

namespace trevanos {

// "log 3", "log √2", and "log (3/2)": a fraction in brackets, as the
// logarithm is of the whole fraction.
std::string logOf(const std::string& number);

// The similarity dimension log N / log s: the figure is made of N copies of
// itself, each s times smaller.
struct Similarity {
    int n;
    double s;
    std::string sText;  // "3", "√2", "3/2"
    std::string how;    // what N and s are for this figure, in a sentence

    double value() const;
    std::string formula() const;  // "log 4 / log 3", "log 2 / log (3/2)"
};

// The exact measures of a figure at one level, as the window's redraw draws
// it: the same starting length and the same level, whatever the driver's own
// argument is (the island and the tree get the level minus one).
struct LevelExact {
    int nivel = 0;
    std::int64_t pieces = 0;
    ExactValue piece;   // the length of one piece (the shortest kind where they differ)
    // Where the pieces come in two lengths, the other: the Sierpinski curve's
    // straight strokes beside its diagonals, the tree's long new branches
    // beside its short ones.
    std::optional<ExactValue> otherPiece;
    ExactValue total;   // the curve's length, the perimeter, or every branch together
    std::optional<ExactValue> area;
};

// What holds for every level of a figure: the general formulas in n, the
// limits, the dimension and a note on how each column grows.
// Its words (what l is, the names, the formulas that hold words, the
// dimension's sentence and the note) are Spanish, marked for translation in
// the context "Medidas": the layer that shows them translates them.
struct FigureFacts {
    const Figure* figure = nullptr;
    double l = 0;             // the starting length in twips
    std::string lMeaning;     // what l is for this figure
    std::string piecesName;   // "segmentos", "ramas", "cuadrados"
    std::string piecesFormula;
    std::string pieceFormula;
    std::string totalName;    // "perímetro", "longitud", …
    std::string totalFormula;
    std::string areaFormula;  // empty where no area is defined
    std::optional<ExactValue> areaLimit;
    Similarity dimension;
    int passes = 1;          // how many times the figure draws each piece
    std::string note;
};

FigureFacts factsOf(const Figure& figure);
// Throws std::invalid_argument for a level outside 1..maximum.
LevelExact exactAt(const Figure& figure, int nivel);

}  // namespace trevanos
