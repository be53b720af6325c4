#pragma once

#include <vector>

#include "canvas/surface.h"
#include "picture/vector_drawing.h"

namespace trevanos {

// Records the drawing calls as a VectorDrawing for the SVG and PDF writers and
// the printer, compact enough that every level of every figure stays small:
//
// - Lines in one pen, each starting where the last one ended, join into one
//   polyline; a line that goes on straight in the same direction lengthens the
//   last one instead of adding a point (solid pens only, so dots keep their
//   spacing). Polylines in the same pen, one after another, share a group.
// - A run of vertical lines one twip apart (Surface::ColumnRun) is the way the
//   figures fill a rectangle, and becomes that rectangle: lines x0 to x1 from
//   y1 to y2 cover x0..x1 + 1 across and y1..y2 down.
// - A line of no length is a dot, as on the screen.
//
// Coordinates are rounded to whole twips. Text is not recorded: the figure
// canvas has none, and a page writes its captions itself.
class VectorSurface final : public Surface {
public:
    explicit VectorSurface(Rgb foreColor = kRed);

    // Ends the recording and hands over the drawing, its hairline chosen.
    VectorDrawing finish();

protected:
    void onClear() override;
    void onDot(float x, float y, Ink ink) override;
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    void onColumnRun(const ColumnRun& run) override;
    void onPrint(std::string_view, PrintMode) override {}

private:
    VectorGroup& strokeGroup(Rgb colour);
    VectorGroup& fillGroup(Rgb colour);
    void addSegment(TwipPoint from, TwipPoint to, Rgb colour);

    VectorDrawing drawing_;
    std::vector<float> lengths_;  // of the strokes, for the hairline
};

}  // namespace trevanos
