#pragma once

#include <cstdint>
#include <vector>

#include "chaos/chaos_game.h"
#include "fractal/core_text.h"

namespace trevanos {

// "Juego del caos"'s sentences as the core hands them up (context
// "JuegoDelCaos"), for the window and the page to put in their language
// alike: the fraction of the way ("1/2", else "0,618"), a target's name,
// what the die shows and how its faces name the targets, the last throw,
// how often each target came up, and the area Sierpinski's triangle keeps
// after some levels, which only the triangle played half the way shows.
CoreText fractionText(double ratio);
CoreText targetText(const ChaosGame& game, int target);
CoreText dieText(const ChaosGame& game);
CoreText moveText(const ChaosGame& game, bool rolling, bool moveShown);

// The line above the table of counts, and the table's rows: each target's
// name, how often it came up and its share in percent (none before the
// first point).
CoreText countsHeading(const ChaosGame& game);
struct ChaosCountRow {
    CoreText target;
    std::int64_t count = 0;
    double percent = -1;
};
std::vector<ChaosCountRow> countRows(const ChaosGame& game);

bool showsTriangleArea(const ChaosGame& game);
// Rich text: the power written as a superscript.
CoreText triangleAreaText(int levels);

// How many moves one step of "Hasta que pare" plays, every face alike: a few
// at first, so that the points are seen arriving, then more each time,
// never holding the screen for long.
std::int64_t runStep(const ChaosGame& game);

}  // namespace trevanos
