/*
 * Sets up the worksheet PDF and draws its common parts: the paper, paragraphs, heading, footer and
 * table. sheetPdf makes an A4 writer at 72 dots per inch over a memory buffer, so one painter unit
 * is one point, and it hands the writer and the painter to a callback that draws the pages. The
 * drawing helpers place everything from kSheetMargin across kSheetWidth and return the y below
 * what they drew, so callers can stack blocks down the page.
 */
#include "export/worksheet_parts.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "fractal/sheet_layout.h"
#include "fractal/sheet_paper.h"

namespace trevanos {

QByteArray sheetPdf(const QString& title, const std::function<bool(QPdfWriter&, QPainter&)>& pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The PDF lands in bytes, never straight on disk, so saveFile can write it whole or not at
    // all.
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // At 72 dots per inch an A4 page is 595 by 842 units, the 842 that sheetFooter counts
        // from.
        pdf.setResolution(72);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Morvela"));
        QPainter painter;
        // An empty result means failure; writeFile refuses empty bytes and reports that the file
        // could not be prepared.
        if (!painter.begin(&pdf))
            return {};
        if (!pages(pdf, painter))
            return {};
        painter.end();
    }
    return bytes;
}

QFont sheetFont(double points, bool bold, bool italic)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void drawPaper(QPainter& p, const PageRect& area, WorksheetGrid grid, PaperTurn turn)
{
    // paperMarks works out the lines and dots; thin lines are drawn first and then darker round
    // dots, so a grid with both shows its dots on top.
    const PaperMarks marks = paperMarks(area, grid, turn);
    const QColor ink(kPaperInk.r, kPaperInk.g, kPaperInk.b);
    p.save();
    p.setPen(QPen(ink, kPaperLineWidth));
    for (const PageLine& l : marks.lines)
        p.drawLine(QPointF(l.p1.x, l.p1.y), QPointF(l.p2.x, l.p2.y));
    p.setPen(QPen(ink.darker(130), kPaperDotWidth, Qt::SolidLine, Qt::RoundCap));
    for (const PagePoint& d : marks.dots)
        p.drawPoint(QPointF(d.x, d.y));
    p.restore();
}

double sheetParagraph(QPainter& p, double y, const QString& text, const QFont& font)
{
    p.setFont(font);
    p.setPen(Qt::black);
    // The box is 1000 points high, taller than the page, so text is never cut and the used
    // rectangle shows where it ended.
    const QRectF area(kSheetMargin, y, kSheetWidth, 1000);
    QRectF used;
    p.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text, &used);
    return used.bottom();
}

void sheetHeading(QPainter& p, const QString& title, const QString& nameAndDate)
{
    const double y = kSheetMargin;
    p.setPen(QColor(200, 0, 0));
    p.setFont(sheetFont(15, true));
    // The title is placed by its baseline 14 points under the margin, so it shares a band with the
    // name and date, which are right-aligned.
    p.drawText(QPointF(kSheetMargin, y + 14), title);
    // The solutions page passes no name and date, so only the title is drawn.
    if (nameAndDate.isEmpty())
        return;
    p.setPen(Qt::black);
    p.setFont(sheetFont(8.5));
    p.drawText(QRectF(kSheetMargin, y, kSheetWidth, 16), Qt::AlignRight, nameAndDate);
}

void sheetFooter(QPainter& p, const QString& words)
{
    p.setFont(sheetFont(7, false, true));
    p.setPen(QColor(90, 90, 90));
    // The footer strip starts 8 points below the bottom margin, inside the page's 842 points.
    p.drawText(QRectF(kSheetMargin, 842 - kSheetMargin + 8, kSheetWidth, 12), Qt::AlignRight, words);
}

QString withSideEll(const QString& explanation)
{
    return QString::fromStdString(trevanos::withSideEll(explanation.toStdString()));
}

double sheetTable(QPainter& p, double y, const QStringList& headers, const std::vector<QStringList>& rows,
                  double rowHeight)
{
    const int columns = static_cast<int>(headers.size());
    const double first = 42;
    // The first column is 42 points wide and the rest share the remaining width equally.
    const double other = (kSheetWidth - first) / (columns - 1);
    const auto x = [&](int c) { return kSheetMargin + (c == 0 ? 0 : first + other * (c - 1)); };
    const auto w = [&](int c) { return c == 0 ? first : other; };
    // Headers get a 36-point row and wrap inside it; body text is neither wrapped nor cut to fit
    // rowHeight.
    const double head = 36;
    p.setPen(QPen(Qt::black, 0.6));
    p.setFont(sheetFont(8.5, true));
    for (int c = 0; c < columns; ++c) {
        p.drawRect(QRectF(x(c), y, w(c), head));
        p.drawText(QRectF(x(c) + 2, y, w(c) - 4, head), Qt::AlignCenter | Qt::TextWordWrap, headers[c]);
    }
    double v = y + head;
    p.setFont(sheetFont(8));
    for (const QStringList& cells : rows) {
        for (int c = 0; c < columns; ++c) {
            p.drawRect(QRectF(x(c), v, w(c), rowHeight));
            // A row with fewer cells than headers still gets its empty boxes, which the pupil
            // fills; cells beyond the headers are not drawn.
            if (c < cells.size())
                p.drawText(QRectF(x(c) + 2, v, w(c) - 4, rowHeight), Qt::AlignCenter, cells[c]);
        }
        v += rowHeight;
    }
    // Leaves 8 points under the last row before whatever follows.
    return v + 8;
}

}  // namespace trevanos
