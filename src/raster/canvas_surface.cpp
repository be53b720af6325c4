#include "raster/canvas_surface.h"

#include <utility>

namespace trevanos {

namespace {

constexpr std::size_t kKeptWholeFrom = 20000;

}  // namespace

CanvasSurface::CanvasSurface(std::unique_ptr<RasterSurface> view, Rgb pen, KeptCalls kept)
    : Surface(pen), pen_(pen), keeps_(kept == KeptCalls::All), recorder_(drawing_, pen), view_(std::move(view))
{
    gatherColumnRuns();
}

void CanvasSurface::show(std::unique_ptr<RasterSurface> view)
{
    settle();
    view_ = std::move(view);
    if (keeps_) {
        if (drawing_.prints())
            drawing_.replay(*view_);
        else
            view_->drawInBands(view_->bandsFor(drawing_.strokes()),
                               [this](Surface& s) { drawing_.replay(s); });
        return;
    }
    view_->setForeColor(foreColor());
    view_->setDrawWidth(drawWidth());
    view_->setDrawStyle(drawStyle());
}

// Settling changes nothing drawn, only when it reaches the view and the calls.
void CanvasSurface::settle() const
{
    const_cast<CanvasSurface*>(this)->endColumnRun();
}

void CanvasSurface::onClear()
{
    drawing_.clear();
    view_->cls();
    if (!keeps_)
        return;
    if (foreColor() != pen_)
        recorder_.setForeColor(foreColor());
    if (drawWidth() != 1)
        recorder_.setDrawWidth(drawWidth());
    if (drawStyle() != kSolid)
        recorder_.setDrawStyle(drawStyle());
}

// Smaller redraws are kept as their calls: the turtle that draws a figure
// again costs more per stroke than reading a kept call back, and a redraw of
// a few thousand strokes costs little either way.
void CanvasSurface::onDrawWhole(const std::function<void(Surface&)>& draw, std::size_t strokes)
{
    if (strokes < kKeptWholeFrom) {
        draw(*this);
        return;
    }
    cls();
    if (keeps_)
        recorder_.keepWhole(draw, strokes);
    view_->drawWhole(draw, strokes);
    takePenFrom(*view_);
}

void CanvasSurface::onDot(float x, float y, Ink ink)
{
    both([&](Surface& s) { ink.given() ? s.pset(x, y, ink.colour()) : s.pset(x, y); });
}

void CanvasSurface::onLine(float x1, float y1, float x2, float y2, Ink ink)
{
    both([&](Surface& s) { ink.given() ? s.line(x1, y1, x2, y2, ink.colour()) : s.line(x1, y1, x2, y2); });
}

// The view's current point and the recorder's are this one's, so a relative line stays relative.
void CanvasSurface::onRelativeLine(float, float, float dx, float dy, float, float, Ink ink)
{
    both([&](Surface& s) { ink.given() ? s.rline(dx, dy, ink.colour()) : s.rline(dx, dy); });
}

void CanvasSurface::onColumnRun(const ColumnRun& run)
{
    if (keeps_)
        recorder_.keep(run);
    passColumnRun(*view_, run);
}

void CanvasSurface::onForeColor(Rgb colour)
{
    both([&](Surface& s) { s.setForeColor(colour); });
}

void CanvasSurface::onDrawWidth(int pixels)
{
    both([&](Surface& s) { s.setDrawWidth(pixels); });
}

void CanvasSurface::onDrawStyle(int style)
{
    both([&](Surface& s) { s.setDrawStyle(style); });
}

void CanvasSurface::onPrint(std::string_view text, PrintMode mode)
{
    both([&](Surface& s) { s.print(text, mode); });
}

// The print has already moved the view's current point, by the view's own
// text metrics, from where this one's still is: the difference is the advance.
float CanvasSurface::textWidth(std::string_view) const { return view_->currentX() - currentX(); }

float CanvasSurface::lineHeight() const { return view_->currentY() - currentY(); }

}  // namespace trevanos
