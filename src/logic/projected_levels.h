#pragma once

#include <vector>

#include "fractal/fractal.h"
#include "logic/projector_frame.h"
#include "logic/projector_look.h"
#include "raster/pixel_buffer.h"
#include "raster/raster_surface.h"

namespace trevanos {

// The projector's picture of the levels themselves rather than of the
// canvas's calls: the level shown with each copy of the level before in a
// colour of its own, or the levels of the strip side by side (their copies
// coloured too where asked), every level at one scale, with the projector's
// pen and backdrop. The window and the page draw the same pixels and write
// each label's "Nivel n" in its place.
struct ProjectedLevels {
    struct Label {
        PixelRect place;  // under its level, in the band the level leaves free
        int nivel = 0;
    };

    PixelBuffer pixels{0, 0, 0};
    // Where each level of the strip is named; none for one level alone.
    std::vector<Label> labels;
};

ProjectedLevels projectLevels(PixelSize pixels, const ShownFractal& shown, const ProjectorZoom& zoom, PenChoice pen,
                              Backdrop backdrop, bool copies, bool strip);

}  // namespace trevanos
