#pragma once

#include <cstddef>
#include <functional>

#include "canvas/drawing.h"
#include "common/int16.h"
#include "figures/figure_table.h"

namespace trevanos {

// A figure's drawing shown stroke by stroke, in the order the program draws
// it. The calls before its first stroke of its own (the clear and, when asked,
// the faint level before) are the backdrop, shown at once; then each stroke
// (a line) is one step, and any call that only sets the pen or marks where it
// starts with a dot goes with the stroke after it, so that a level counts as
// many strokes as its numbers count segments. The calls reach the surface once each and in order,
// so when the last stroke is shown the surface holds exactly what it would
// hold had it been given the whole drawing at once.
class Construction {
public:
    // backdrop: how many calls at the start of the drawing are shown at once.
    Construction(Drawing drawing, std::size_t backdrop);

    // What the window's redraw draws for that figure and level, optionally over
    // the faint level before.
    static Construction of(const Figure& figure, Int16 nivel, bool previous);

    // What draw draws on a surface, in red, the backdrop being what it draws
    // before it calls the function it is given.
    using Redraw = std::function<void(Surface& surface, const std::function<void()>& figureBegins)>;
    static Construction recorded(const Redraw& draw);

    const Drawing& drawing() const { return drawing_; }
    std::size_t strokes() const { return strokes_; }
    std::size_t shown() const { return shown_; }         // strokes on the surface
    std::size_t callsShown() const { return next_; }     // calls on the surface
    bool started() const { return next_ != 0; }
    bool finished() const { return next_ == drawing_.size(); }

    // Draws on the surface what it lacks of the backdrop and the first k
    // strokes (k past the last stroke means all of them). Never goes back.
    void showUpTo(Surface& surface, std::size_t k);
    // Draws everything still missing.
    void finish(Surface& surface);

private:
    Drawing drawing_;
    std::size_t backdrop_;
    std::size_t strokes_ = 0;
    std::size_t shown_ = 0;
    std::size_t next_ = 0;  // the first call not yet drawn
};

}  // namespace trevanos
