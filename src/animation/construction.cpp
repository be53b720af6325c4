#include "animation/construction.h"

#include <algorithm>
#include <utility>

#include "animation/previous_level.h"
#include "figures/figure_table.h"

namespace trevanos {

Construction::Construction(Drawing drawing, std::size_t backdrop)
    : drawing_(std::move(drawing)), backdrop_(std::min(backdrop, drawing_.size()))
{
    for (std::size_t k = backdrop_; k < drawing_.size(); ++k)
        strokes_ += drawing_.isStroke(k) ? 1 : 0;
}

// The same calls as the window's redraw: the clear, the faint level before, the figure.
Construction Construction::of(int figura, Int16 nivel, bool previous)
{
    Drawing drawing;
    RecordingSurface picture1(drawing, kRojo);
    picture1.cls();
    const Figure* figure = figureByCode(figura);
    Int16 rumbo = 0;
    if (figure && previous)
        drawPreviousLevel(*figure, picture1, rumbo, nivel);
    const std::size_t backdrop = drawing.size();
    if (figure)
        drawFigure(*figure, picture1, rumbo, nivel);
    return {std::move(drawing), backdrop};
}

void Construction::showUpTo(Surface& surface, std::size_t k)
{
    std::size_t to = std::max(next_, backdrop_);
    std::size_t shown = shown_;
    if (k >= strokes_) {
        to = drawing_.size();
        shown = strokes_;
    } else {
        while (shown < k) {
            shown += drawing_.isStroke(to) ? 1 : 0;
            ++to;
        }
    }
    drawing_.replay(surface, next_, to);
    next_ = to;
    shown_ = shown;
}

void Construction::finish(Surface& surface) { showUpTo(surface, strokes_); }

}  // namespace trevanos
