#pragma once

#include "canvas/surface.h"

namespace trevanos {

// Passes every call on to two surfaces, so that a canvas on the screen can be
// watched by a second one (a trace, a recorder) without the window knowing.
// Each target keeps its own current point; a print moves theirs by their own
// text metrics, not this surface's, which is why the window only tees the
// figure canvas, where nothing is printed. Give both targets the same pen colour:
// a call in the pen colour reaches each in its own.
class SurfaceTee final : public Surface {
public:
    SurfaceTee(Surface& first, Surface& second);

protected:
    void onClear() override;
    void onDot(float x, float y, Ink ink) override;
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    void onRelativeLine(float x1, float y1, float dx, float dy, float x2, float y2, Ink ink) override;
    void onForeColor(Rgb colour) override;
    void onDrawWidth(int pixels) override;
    void onDrawStyle(int style) override;
    void onPrint(std::string_view text, PrintMode mode) override;

private:
    template <typename Call>
    void both(Call call)
    {
        call(first_);
        call(second_);
    }

    Surface& first_;
    Surface& second_;
};

}  // namespace trevanos
