#pragma once

#include <QString>

#include "chaos/chaos_game.h"

namespace trevanos {

// "Juego del caos"'s words in the language spoken, for its window and its
// projector: the fraction of the way ("1/2", else "0,618"), a target's name,
// what the die shows and how its faces name the targets, the last throw,
// how often each target came up with its colour (rich text), and the area
// Sierpinski's triangle keeps after some levels, which only the triangle
// played half the way shows.
QString ratioWords(double ratio);
QString targetWords(const ChaosGame& game, int target);
QString dieWords(const ChaosGame& game);
QString moveWords(const ChaosGame& game, bool rolling, bool moveShown);
QString countWords(const ChaosGame& game);
bool showsTriangleArea(const ChaosGame& game);
QString triangleAreaWords(int levels);

}  // namespace trevanos
