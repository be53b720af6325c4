/*
 * Works out, in page points, the paper a pupil draws on: the spacing of each grid, an area cut to
 * whole cells, the lines or dots that rule it, and the dot nearest to a point. Standing and lying
 * isometric paper share one computation in "across" and "along" terms, which turned swaps into x
 * and y. drawPaper strokes what paperMarks returns, so nearestGridPoint should be given the area
 * that was ruled.
 */
#include "fractal/sheet_paper.h"

#include <cmath>

namespace trevanos {

namespace {

// Lying paper is standing paper with across and down exchanged.
PagePoint turned(PaperTurn turn, double along, double across)
{
    // On standing paper the lines of points run down the page, so across is x; on lying paper they
    // run left to right.
    return turn == PaperTurn::Lying ? PagePoint{along, across} : PagePoint{across, along};
}

}  // namespace

PaperLattice paperLattice(WorksheetGrid grid)
{
    // Isometric lines lie a triangle's height apart, √3/2 of a cell (about 12.27 of 14.17 points),
    // and every odd line is shifted by half a cell.
    if (grid == WorksheetGrid::Isometric)
        return {kCellSide * std::sqrt(3.0) / 2, kCellSide / 2};
    return {kCellSide, 0};
}

PageRect wholeCells(WorksheetGrid grid, PaperTurn turn, double left, double top, double width, double height)
{
    const PaperLattice l = paperLattice(grid);
    // Only isometric paper can lie; squares and dots ignore the turn.
    const bool lying = turn == PaperTurn::Lying && grid == WorksheetGrid::Isometric;
    const double acrossStep = lying ? kCellSide : l.across;
    const double downStep = lying ? l.across : kCellSide;
    // Example: a width of 100 points holds 7 cells of about 14.17, 99.2 points, so 0.4 is left on
    // each side; the top stays put.
    const double across = std::floor(width / acrossStep) * acrossStep;
    const double down = std::floor(height / downStep) * downStep;
    return {left + (width - across) / 2, top, across, down};
}

PagePoint nearestGridPoint(const PageRect& area, WorksheetGrid grid, PaperTurn turn, PagePoint wanted)
{
    const PaperLattice l = paperLattice(grid);
    const bool lying = turn == PaperTurn::Lying && grid == WorksheetGrid::Isometric;
    const PagePoint at = wanted - area.topLeft();
    const double acrossAt = lying ? at.y : at.x;
    const double alongAt = lying ? at.x : at.y;
    // Rounds to the nearest line first and then along it, from the odd lines' shift; squares and
    // dots have no shift.
    const int line = static_cast<int>(std::lround(acrossAt / l.across));
    const double shift = line % 2 ? l.oddShift : 0;
    const double along = shift + std::round((alongAt - shift) / kCellSide) * kCellSide;
    return area.topLeft() + (lying ? PagePoint{along, line * l.across} : PagePoint{line * l.across, along});
}

PaperMarks paperMarks(const PageRect& area, WorksheetGrid grid, PaperTurn turn)
{
    const double step = kCellSide;
    PaperMarks marks;
    switch (grid) {
    case WorksheetGrid::Squares:
        // The 0.01 slack keeps the line on the far edge that repeated additions could overshoot.
        for (double x = area.left(); x <= area.right() + 0.01; x += step)
            marks.lines.push_back({{x, area.top()}, {x, area.bottom()}});
        for (double v = area.top(); v <= area.bottom() + 0.01; v += step)
            marks.lines.push_back({{area.left(), v}, {area.right(), v}});
        break;
    case WorksheetGrid::Dots:
        for (double v = area.top(); v <= area.bottom() + 0.01; v += step)
            for (double x = area.left(); x <= area.right() + 0.01; x += step)
                marks.dots.push_back({x, v});
        break;
    case WorksheetGrid::Isometric: {
        // Lines of points a step apart, every other line shifted by half a
        // step: the corners of equilateral triangles.
        const PaperLattice l = paperLattice(grid);
        const bool lying = turn == PaperTurn::Lying;
        const double acrossEnd = lying ? area.height() : area.width();
        const double alongEnd = lying ? area.width() : area.height();
        int line = 0;
        for (double a = 0; a <= acrossEnd + 0.01; a += l.across, ++line)
            for (double v = line % 2 ? step / 2 : 0; v <= alongEnd + 0.01; v += step)
                marks.dots.push_back(area.topLeft() + turned(turn, v, a));
        break;
    }
    case WorksheetGrid::None:
        break;
    }
    return marks;
}

void drawPaper(PageSurface& page, const PageRect& area, WorksheetGrid grid, PaperTurn turn)
{
    const PaperMarks marks = paperMarks(area, grid, turn);
    for (const PageLine& l : marks.lines)
        page.line(l.p1, l.p2, {kPaperInk, kPaperLineWidth});
    for (const PagePoint& p : marks.dots)
        page.dot(p, {kPaperDots, kPaperDotWidth, true});
}

}  // namespace trevanos
