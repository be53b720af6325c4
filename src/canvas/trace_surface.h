/*
 * Records each call as a line of text through a TraceWriter held by reference, which must outlive
 * it. It never gathers column runs, so every line arrives as its own onLine. It keeps the base's
 * zero text measures, so a print never moves the current point down.
 */
#pragma once

#include "canvas/surface.h"
#include "canvas/trace_writer.h"

namespace trevanos {

// A surface that draws nothing and writes every call it receives, in order.
class TraceSurface : public Surface {
public:
    TraceSurface(TraceWriter& out, Rgb foreColor) : Surface(foreColor), out_(out) {}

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
    void ink(Ink ink);

    TraceWriter& out_;
};

}  // namespace trevanos
