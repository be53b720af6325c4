#pragma once

#include "fractal/fractal.h"
#include "generator/generator.h"
#include "logic/canvas_view.h"

namespace trevanos {

// What the page's figure canvas shows: the window's figure at its level (none
// before one is drawn), or the pupil's generator of "Haz tu fractal".
ShownFractal pageFigure();
ShownFractal pageGenerator();
const Generator& pageGeneratorModel();

// The figure's code on the window's canvas; the view of that canvas.
int pageFigureCode();
CanvasView& pageView();
// A pupil's generator from a link, at a level, in the editor: an edit like
// any other, which undo takes back.
void pageTakeGenerator(const Generator& g, int level, bool previous);

inline ShownFractal pageShown(int generator) { return generator ? pageGenerator() : pageFigure(); }

}  // namespace trevanos
