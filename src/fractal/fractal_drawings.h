#pragma once

#include "animation/construction.h"
#include "fractal/fractal.h"
#include "logic/projector_frame.h"

namespace trevanos {

// What a canvas shows, stroke by stroke, in the order it is built, over the
// level before where that is shown: what "Ver la construcción" plays.
Construction constructionOf(const ShownFractal& shown);

// The finished figure's extent as the canvas draws it, the level before
// included where shown: what the projector fills the screen with.
Extent extentOf(const ShownFractal& shown);

}  // namespace trevanos
