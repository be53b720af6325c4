/*
 * Records a redraw once and then hands it to a surface a few strokes at a time. recorded runs the
 * redraw on a RecordingSurface and notes how many calls came before figureBegins fired. The
 * constructor counts the strokes from that point on. showUpTo walks forward from the first undrawn
 * call and replays only that slice, so next_ and shown_ never decrease.
 */
#include "animation/construction.h"

#include <algorithm>
#include <utility>

#include "animation/figure_as_shown.h"

namespace trevanos {

Construction::Construction(Drawing drawing, std::size_t backdrop)
    : drawing_(std::move(drawing)), backdrop_(std::min(backdrop, drawing_.size()))
{
    // Only calls after the backdrop are counted, so the clear and the faint level are never steps.
    for (std::size_t k = backdrop_; k < drawing_.size(); ++k)
        strokes_ += drawing_.isStroke(k) ? 1 : 0;
}

Construction Construction::of(const Figure& figure, Int16 nivel, bool previous)
{
    return recorded([&](Surface& surface, const std::function<void()>& figureBegins) {
        drawFigureAsShown(surface, figure, nivel, previous, figureBegins);
    });
}

Construction Construction::recorded(const Redraw& draw)
{
    Drawing drawing;
    RecordingSurface picture1(drawing, kRed);
    std::size_t backdrop = 0;
    // If draw never calls figureBegins, backdrop stays 0 and every call belongs to the strokes.
    draw(picture1, [&] { backdrop = drawing.size(); });
    return {std::move(drawing), backdrop};
}

void Construction::showUpTo(Surface& surface, std::size_t k)
{
    // On the first call to == backdrop_, so the backdrop goes out at once, even for k = 0.
    std::size_t to = std::max(next_, backdrop_);
    std::size_t shown = shown_;
    if (k >= strokes_) {
        to = drawing_.size();
        shown = strokes_;
    } else {
        // The loop stops just past the k-th stroke, so pen and dot calls after it wait for the
        // next stroke. With calls [ForeColor, Line, Dot, Line] and k = 1, it replays [0, 2). A k
        // at or below shown_ adds nothing.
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
