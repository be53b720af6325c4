#pragma once

#include <vector>

#include "fractal/sheet_page.h"

namespace trevanos {

// The paper a pupil draws the next level on, worked out in page points so
// that the PDF and the browser's print view rule the same lines.

// The grid points: lines of points a cell apart, the lines this far apart,
// every other line shifted by oddShift along it.
struct PaperLattice {
    double across;
    double oddShift;
};
PaperLattice paperLattice(WorksheetGrid grid);

// The largest area of whole cells of the paper in a width and a height, centred across.
PageRect wholeCells(WorksheetGrid grid, PaperTurn turn, double left, double top, double width, double height);

// The grid point nearest to a point of the page, in an area ruled by paperMarks.
PagePoint nearestGridPoint(const PageRect& area, WorksheetGrid grid, PaperTurn turn, PagePoint wanted);

// The paper's pale blue: its lines, and its points (the ink darkened by a
// factor of 1.3, which the PDF's painter works out from the ink).
inline constexpr Rgb kPaperInk{170, 190, 220};
inline constexpr Rgb kPaperDots{131, 146, 169};
inline constexpr double kPaperLineWidth = 0.4;
inline constexpr double kPaperDotWidth = 1.6;

// What the paper is ruled with over the whole area, which is whole cells
// across and down: its lines (squared paper) or its points, in the order
// they are drawn.
struct PaperMarks {
    std::vector<PageLine> lines;
    std::vector<PagePoint> dots;
};
PaperMarks paperMarks(const PageRect& area, WorksheetGrid grid, PaperTurn turn = PaperTurn::Standing);

// The marks drawn on a page surface in the paper's ink.
void drawPaper(PageSurface& page, const PageRect& area, WorksheetGrid grid, PaperTurn turn = PaperTurn::Standing);

}  // namespace trevanos
