#pragma once

#include "animation/stroke_filter.h"

namespace trevanos {

// Passes every stroke on to another surface in one light tint of that
// surface's pen colour, whatever colour the call asked for: a figure drawn
// through it shows only its shape, faint, for another to be drawn over it.
// The target's pen colour is left as found.
class FaintSurface final : public StrokeFilter {
public:
    explicit FaintSurface(Surface& target);

    // Three parts of the pen colour to seven of white: light enough on the
    // canvas's grey that the figure drawn over it stands out.
    static Rgb tint(Rgb pen);
};

}  // namespace trevanos
