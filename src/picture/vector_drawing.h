#pragma once

#include <cstddef>
#include <vector>

#include "canvas/rgb.h"

namespace trevanos {

// Whole twips; the figures draw on whole twips only.
struct TwipPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(TwipPoint, TwipPoint) = default;
};

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// What one pen drew in a row, in drawing order: polylines, the dots it set down
// and the rectangles its parallel strokes covered. A writer sets the pen once
// for the whole group.
struct VectorGroup {
    Rgb colour;
    int drawWidth = 1;
    bool dotted = false;
    bool filled = false;  // rects only; a stroke group has polylines and dots
    std::vector<TwipPoint> points;    // the polylines one after another
    std::vector<std::size_t> starts;  // where each polyline begins in points
    std::vector<TwipPoint> dots;
    std::vector<TwipRect> rects;
};

// A drawing in twips, grouped by pen, ready for an SVG, a PDF or a printer.
//
// hairline is the width in twips of a pen one pixel wide on paper: half the
// median stroke, so that strokes as far apart as they are long stay apart
// (the Hilbert curve at level 9 has strokes of 12 twips and gets a pen of 6:
// as much paper as curve between them), but no wider than the screen's pixel
// (15 twips, 0.26 mm at the canvas's size; every figure's lower levels) and no
// thinner than 3 twips (0.05 mm), a little more than a dot of a printer at 600
// dots per inch. A pen DrawWidth pixels wide is DrawWidth
// hairlines wide; a dot is a square as wide as the pen.
struct VectorDrawing {
    std::vector<VectorGroup> groups;
    int hairline = 15;

    int penWidth(const VectorGroup& group) const { return group.drawWidth * hairline; }
    // A dot's square, on whole twips around the twip it was set on.
    TwipRect dotSquare(const VectorGroup& group, TwipPoint dot) const
    {
        const int side = penWidth(group);
        return {dot.x - side / 2, dot.y - side / 2, side, side};
    }
};

}  // namespace trevanos
