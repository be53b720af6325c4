#pragma once

#include "canvas/surface.h"

namespace trevanos {

// Passes every call on to another surface with its colour changed to one light
// tint of that surface's pen colour, whatever colour the call asked for: a
// figure drawn through it shows only its shape, faint, for another to be drawn
// over it. The target's pen colour is left as found; its width and style
// follow the calls, and a figure sets them back as it found them.
class FaintSurface final : public Surface {
public:
    explicit FaintSurface(Surface& target);

    // Three parts of the pen colour to seven of white: light enough on the
    // canvas's grey that the figure drawn over it stands out.
    static Rgb tint(Rgb pen);

protected:
    void onClear() override;
    void onDot(float x, float y, Ink ink) override;
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    void onRelativeLine(float x1, float y1, float dx, float dy, float x2, float y2, Ink ink) override;
    void onDrawWidth(int pixels) override;
    void onDrawStyle(int style) override;
    void onPrint(std::string_view text, PrintMode mode) override;

private:
    Surface& target_;
    Rgb tint_;
};

}  // namespace trevanos
