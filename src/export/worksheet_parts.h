#pragma once

#include <QByteArray>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "fractal/sheet_page.h"

class QPainter;
class QPdfWriter;

namespace trevanos {

// The worksheet's page drawn with Qt: its paper, its words and its table.

// A worksheet's A4 PDF made in memory, in points from the paper's corner:
// pages paints them, calling the writer's newPage() between two. Empty when
// the PDF cannot be started or pages returns false.
QByteArray sheetPdf(const QString& title, const std::function<bool(QPdfWriter&, QPainter&)>& pages);

// DejaVu has ℓ, √, the subscript ₁ and every superscript the formulas use.
QFont sheetFont(double points, bool bold = false, bool italic = false);

// The paper's grid over the whole area, which is whole cells across and down.
void drawPaper(QPainter& p, const PageRect& area, WorksheetGrid grid, PaperTurn turn);

// A paragraph across the page from y, wrapped; returns where it ends.
double sheetParagraph(QPainter& p, double y, const QString& text, const QFont& font);

// The page's title in red, with the lines for the pupil's name and the date
// where they are given.
void sheetHeading(QPainter& p, const QString& title, const QString& nameAndDate = {});
// The words at the foot of the page, "Morvela · name".
void sheetFooter(QPainter& p, const QString& words);

// An explanation's side l written ℓ where it stands alone, as the core's
// withSideEll in fractal/sheet_layout.h writes it.
QString withSideEll(const QString& explanation);

// The table: a narrow first column for the level, the others of one width,
// the headers in a taller row. Returns where it ends.
double sheetTable(QPainter& p, double y, const QStringList& headers, const std::vector<QStringList>& rows,
                  double rowHeight);

}  // namespace trevanos
