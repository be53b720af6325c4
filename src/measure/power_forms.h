#pragma once

#include <string>
#include <vector>

#include "figures/figure_table.h"

namespace trevanos {

struct MeasureRow;

// A level's exact measures written as the powers they grow by: the
// snowflake's seventh level has 3·4⁶ segments of ℓ/3⁶, a perimeter of
// 3·(4/3)⁶·ℓ and an area of (8/5 − 3/5·(4/9)⁶)·A₁, which say more to a class
// than 12288, ℓ/729 and 4096/243·ℓ. Written with l for the side, as the exact
// texts are. Empty where the power says nothing the fraction does not: the
// first level, whose powers are all of exponent 0 or 1, and the measures
// that are not powers.
struct LevelPowers {
    std::string pieces;
    std::string piece;
    std::string total;
    std::string area;
};

LevelPowers powersAt(const Figure& figure, int nivel);

// "⁶", "¹²": a whole number in superscript figures.
std::string superscript(int n);

// The table a class reads from the back of the room: the level, the pieces,
// one piece, the total and the area, each exact, a power and its fraction
// where both say something ("ℓ/3⁶ = ℓ/729"), the limit's area as a fraction of
// A₁ or ℓ². Core texts: the page shows the same cells.
std::vector<std::string> classCells(const MeasureRow& r);
// Its headers, Spanish, marked for translation in the context "Medidas".
std::vector<std::string> classHeaders();

// The levels the class's table shows of a figure with so many: at most seven,
// around the level shown, so that the rows stay large on any screen; the
// limit's row comes after them.
struct LevelSpan {
    int first;
    int last;
};
LevelSpan classLevels(int levels, int nivel);

}  // namespace trevanos
