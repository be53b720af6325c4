#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "fractal/sheet_page.h"

class QPainter;

namespace trevanos {

// The worksheet's page drawn with Qt: its paper, its words and its table.

// DejaVu has ℓ, √, the subscript ₁ and every superscript the formulas use.
QFont sheetFont(double points, bool bold = false, bool italic = false);

// The grid points: lines of points a cell apart, the lines this far apart,
// every other line shifted by oddShift along it.
struct PaperLattice {
    double across;
    double oddShift;
};
PaperLattice paperLattice(WorksheetGrid grid);

// The paper's grid over the whole area, which is whole cells across and down.
void drawPaper(QPainter& p, const QRectF& area, WorksheetGrid grid, PaperTurn turn = PaperTurn::Standing);

// The largest area of whole cells of the paper in a width and a height, centred across.
QRectF wholeCells(WorksheetGrid grid, PaperTurn turn, double left, double top, double width, double height);

// The grid point nearest to a point of the page, in an area drawn by drawPaper.
QPointF nearestGridPoint(const QRectF& area, WorksheetGrid grid, PaperTurn turn, QPointF wanted);

// A paragraph across the page from y, wrapped; returns where it ends.
double sheetParagraph(QPainter& p, double y, const QString& text, const QFont& font);

// The page's title in red with the lines for the pupil's name and the date.
void sheetHeading(QPainter& p, const QString& title);
// The solutions page's title.
void solutionsHeading(QPainter& p, const QString& name);
// "Morvela · name" at the foot of the page.
void sheetFooter(QPainter& p, const QString& name);

// An explanation's side l written ℓ, as the table writes it: an l standing
// alone, not the Catalan article before an apostrophe nor a letter of a word,
// accented words ("límite", "él") included.
QString withSideEll(const QString& explanation);

// What the pupil draws: the next level whole, larger where it is the last
// level shown, or what the marked piece of the last level shown becomes.
QString drawingTask(int next, int to, bool whole);

// The table: a narrow first column for the level, the others of one width,
// the headers in a taller row. Returns where it ends.
double sheetTable(QPainter& p, double y, const QStringList& headers, const std::vector<QStringList>& rows,
                  double rowHeight);

}  // namespace trevanos
