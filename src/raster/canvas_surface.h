#pragma once

#include <memory>

#include "canvas/drawing.h"
#include "canvas/surface.h"
#include "raster/raster_surface.h"

namespace trevanos {

// What is drawn on a canvas of the window: every call is drawn at once on the
// canvas's current raster view and kept, since the last clearing, so that a
// new view (the window grew, the screen changed, the figure was zoomed) is
// drawn again from the calls at its own resolution, never by enlarging pixels.
// The carpet's runs of lines are kept and drawn as runs, so a new view fills
// its squares at once; whoever reads the view or the calls gets them whole.
//
// Clearing forgets the kept calls but keeps the pen, as a picture box does, so
// a pen colour, width or style other than the starting one is kept as its
// first call. A new view starts where the kept calls start; the callers set
// the current point after clearing before they draw from it.
//
// A whole redraw (Surface::drawWhole) large enough is kept as what draws it,
// not as its calls: drawn again from the fractal, a curve of a million
// strokes costs less than its calls kept and read back. It is drawn in bands,
// on a new view too, as is a large drawing of calls that prints nothing.
//
// A canvas that keeps no calls shows a new view blank but for its pen, and
// its owner draws it again: where views seldom change, as in the browser,
// that costs less than keeping a curve's hundreds of thousands of calls on
// every level change.
enum class KeptCalls { All, None };

class CanvasSurface final : public Surface {
public:
    CanvasSurface(std::unique_ptr<RasterSurface> view, Rgb pen, KeptCalls kept = KeptCalls::All);

    // Draws the kept calls on a new view, which then takes every later call.
    void show(std::unique_ptr<RasterSurface> view);
    RasterSurface& view()
    {
        settle();
        return *view_;
    }
    const RasterSurface& view() const
    {
        settle();
        return *view_;
    }
    const Drawing& drawing() const
    {
        settle();
        return drawing_;
    }

protected:
    void onClear() override;
    void onDrawWhole(const std::function<void(Surface&)>& draw, std::size_t strokes) override;
    void onDot(float x, float y, Ink ink) override;
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    void onRelativeLine(float x1, float y1, float dx, float dy, float x2, float y2, Ink ink) override;
    void onColumnRun(const ColumnRun& run) override;
    void onForeColor(Rgb colour) override;
    void onDrawWidth(int pixels) override;
    void onDrawStyle(int style) override;
    void onPrint(std::string_view text, PrintMode mode) override;
    float textWidth(std::string_view text) const override;
    float lineHeight() const override;
    float measuredWidth(std::string_view text) const override { return view_->printedWidth(text); }
    float measuredLineHeight() const override { return view_->printedLineHeight(); }

private:
    // Hands the run still open to the view and the kept calls.
    void settle() const;

    template <typename Call>
    void both(Call call)
    {
        if (keeps_)
            call(recorder_);
        call(*view_);
    }

    Rgb pen_;
    bool keeps_;
    Drawing drawing_;
    RecordingSurface recorder_;
    std::unique_ptr<RasterSurface> view_;
};

}  // namespace trevanos
