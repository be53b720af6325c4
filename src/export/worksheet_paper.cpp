/*
 * Draws the ruled, dotted or isometric paper of a worksheet and snaps sizes and points to it.
 * paperLattice gives the spacing between lines of points and the shift of every other line.
 * drawPaper, wholeCells and nearestGridPoint share that spacing, so that an area cut by wholeCells
 * ends on a line that drawPaper draws, and nearestGridPoint lands on one of its points. Lying
 * paper only changes the isometric grid, with across and along swapped.
 */
#include "export/worksheet_paper.h"

#include <QPainter>
#include <cmath>

namespace trevanos {

namespace {

// The pale ink of the grid; dots use it darkened so they show as clearly as lines.
const QColor kPaperInk(170, 190, 220);

// Lying paper is standing paper with across and down exchanged.
QPointF turned(PaperTurn turn, double along, double across)
{
    return turn == PaperTurn::Lying ? QPointF(along, across) : QPointF(across, along);
}

}  // namespace

QFont sheetFont(double points, bool bold, bool italic)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

PaperLattice paperLattice(WorksheetGrid grid)
{
    if (grid == WorksheetGrid::Isometrica)
        return {kCellSide * std::sqrt(3.0) / 2, kCellSide / 2};
    return {kCellSide, 0};
}

void drawPaper(QPainter& p, const QRectF& area, WorksheetGrid grid, PaperTurn turn)
{
    const double step = kCellSide;
    p.save();
    switch (grid) {
    case WorksheetGrid::Cuadricula:
        p.setPen(QPen(kPaperInk, 0.4));
        // The 0.01 allowance keeps the last line when repeated additions of the step fall just
        // short of the edge.
        for (double x = area.left(); x <= area.right() + 0.01; x += step)
            p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        for (double v = area.top(); v <= area.bottom() + 0.01; v += step)
            p.drawLine(QPointF(area.left(), v), QPointF(area.right(), v));
        break;
    case WorksheetGrid::Puntos:
        p.setPen(QPen(kPaperInk.darker(130), 1.6, Qt::SolidLine, Qt::RoundCap));
        for (double v = area.top(); v <= area.bottom() + 0.01; v += step)
            for (double x = area.left(); x <= area.right() + 0.01; x += step)
                p.drawPoint(QPointF(x, v));
        break;
    case WorksheetGrid::Isometrica: {
        // Lines of points a step apart, every other line shifted by half a
        // step: the corners of equilateral triangles.
        p.setPen(QPen(kPaperInk.darker(130), 1.6, Qt::SolidLine, Qt::RoundCap));
        const PaperLattice l = paperLattice(grid);
        const bool lying = turn == PaperTurn::Lying;
        const double acrossEnd = lying ? area.height() : area.width();
        const double alongEnd = lying ? area.width() : area.height();
        int line = 0;
        // line counts the lines of points, so odd lines begin half a step along, the same shift as
        // paperLattice's.
        for (double a = 0; a <= acrossEnd + 0.01; a += l.across, ++line)
            for (double v = line % 2 ? step / 2 : 0; v <= alongEnd + 0.01; v += step)
                p.drawPoint(area.topLeft() + turned(turn, v, a));
        break;
    }
    case WorksheetGrid::Ninguna:
        break;
    }
    p.restore();
}

QRectF wholeCells(WorksheetGrid grid, PaperTurn turn, double left, double top, double width, double height)
{
    const PaperLattice l = paperLattice(grid);
    // Only isometric paper turns, since square and dot grids are the same either way.
    const bool lying = turn == PaperTurn::Lying && grid == WorksheetGrid::Isometrica;
    const double acrossStep = lying ? kCellSide : l.across;
    const double downStep = lying ? l.across : kCellSide;
    // Each size is rounded down to whole steps and centred across: a width of 100 with a step of 7
    // gives 98, with 1 on each side.
    const double across = std::floor(width / acrossStep) * acrossStep;
    const double down = std::floor(height / downStep) * downStep;
    return {left + (width - across) / 2, top, across, down};
}

QPointF nearestGridPoint(const QRectF& area, WorksheetGrid grid, PaperTurn turn, QPointF wanted)
{
    const PaperLattice l = paperLattice(grid);
    const bool lying = turn == PaperTurn::Lying && grid == WorksheetGrid::Isometrica;
    const QPointF at = wanted - area.topLeft();
    const double acrossAt = lying ? at.y() : at.x();
    const double alongAt = lying ? at.x() : at.y();
    // The across coordinate is rounded to the nearest line first, and then the along coordinate to
    // that line's own points, shifted by half a side on odd lines. Square lattices, including the
    // one a grid of None gets, have no shift and round both coordinates to whole cells.
    const int line = static_cast<int>(std::lround(acrossAt / l.across));
    const double shift = line % 2 ? l.oddShift : 0;
    const double along = shift + std::round((alongAt - shift) / kCellSide) * kCellSide;
    return area.topLeft() + (lying ? QPointF(along, line * l.across) : QPointF(line * l.across, along));
}

}  // namespace trevanos
