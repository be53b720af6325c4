#pragma once

#include <functional>

#include "canvas/rgb.h"
#include "canvas/surface.h"
#include "common/int16.h"
#include "figures/figure_table.h"

namespace trevanos {

// How a figure's next level comes from the one before, and so how the change
// is shown best. Most figures replace every stroke by smaller ones: the level
// before is drawn faint, over the new level's guide lines and under its
// strokes. The tree grows new branches and the carpet gets new holes while
// the rest stays: the level before is drawn as it is and the new parts in a
// colour of their own.
enum class LevelChange { Replaces, Adds };

LevelChange levelChangeOf(FigureId id);

// The colour of what a level adds: a blue that stands apart from the pen's
// red, the carpet's white holes and the canvas's grey.
inline constexpr Rgb kNewStroke{0, 112, 255};

// The Hilbert grid and the carpet's dividing lines: help to see the level by,
// not part of the curve.
inline constexpr bool isGuideColour(Rgb colour) { return colour == kSkyBlue; }

// Draws level nivel (2 or more) with the change from the level before shown,
// on a canvas that the caller has just cleared. figureBegins, when given, is
// told when what stays still (the guides and the level before) has been drawn
// and the level's own strokes start.
void drawLevelChange(Surface& picture1, const Figure& figure, Int16& rumbo, Int16 nivel,
                     const std::function<void()>& figureBegins);

}  // namespace trevanos
