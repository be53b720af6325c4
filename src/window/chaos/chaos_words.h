#pragma once

#include <QString>

#include "chaos/chaos_game.h"

namespace trevanos {

// "Juego del caos"'s sentences (chaos/chaos_text.h) in the language spoken,
// for its window and its projector: what the die shows and how its faces
// name the targets, the last throw, how often each target came up with its
// colour (rich text), and the area Sierpinski's triangle keeps after some
// levels (rich text).
QString dieWords(const ChaosGame& game);
QString moveWords(const ChaosGame& game, bool rolling, bool moveShown);
QString countWords(const ChaosGame& game);
QString triangleAreaWords(int levels);

}  // namespace trevanos
