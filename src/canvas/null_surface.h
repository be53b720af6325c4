#pragma once

#include "canvas/surface.h"

namespace trevanos {

// Keeps the pen and the current point and draws nothing: the floor that a
// drawing surface's cost is measured against, and a stand-in for a canvas
// nobody looks at.
class NullSurface final : public Surface {
public:
    explicit NullSurface(Rgb foreColor = kBlack) : Surface(foreColor) {}

protected:
    void onClear() override {}
    void onDot(float, float, Ink) override {}
    void onLine(float, float, float, float, Ink) override {}
    void onPrint(std::string_view, PrintMode) override {}
};

}  // namespace trevanos
