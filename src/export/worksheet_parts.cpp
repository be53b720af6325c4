#include "export/worksheet_parts.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>

namespace trevanos {

namespace {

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
    if (grid == WorksheetGrid::Isometric)
        return {kCellSide * std::sqrt(3.0) / 2, kCellSide / 2};
    return {kCellSide, 0};
}

void drawPaper(QPainter& p, const QRectF& area, WorksheetGrid grid, PaperTurn turn)
{
    const double step = kCellSide;
    p.save();
    switch (grid) {
    case WorksheetGrid::Squares:
        p.setPen(QPen(kPaperInk, 0.4));
        for (double x = area.left(); x <= area.right() + 0.01; x += step)
            p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        for (double v = area.top(); v <= area.bottom() + 0.01; v += step)
            p.drawLine(QPointF(area.left(), v), QPointF(area.right(), v));
        break;
    case WorksheetGrid::Dots:
        p.setPen(QPen(kPaperInk.darker(130), 1.6, Qt::SolidLine, Qt::RoundCap));
        for (double v = area.top(); v <= area.bottom() + 0.01; v += step)
            for (double x = area.left(); x <= area.right() + 0.01; x += step)
                p.drawPoint(QPointF(x, v));
        break;
    case WorksheetGrid::Isometric: {
        // Lines of points a step apart, every other line shifted by half a
        // step: the corners of equilateral triangles.
        p.setPen(QPen(kPaperInk.darker(130), 1.6, Qt::SolidLine, Qt::RoundCap));
        const PaperLattice l = paperLattice(grid);
        const bool lying = turn == PaperTurn::Lying;
        const double acrossEnd = lying ? area.height() : area.width();
        const double alongEnd = lying ? area.width() : area.height();
        int line = 0;
        for (double a = 0; a <= acrossEnd + 0.01; a += l.across, ++line)
            for (double v = line % 2 ? step / 2 : 0; v <= alongEnd + 0.01; v += step)
                p.drawPoint(area.topLeft() + turned(turn, v, a));
        break;
    }
    case WorksheetGrid::None:
        break;
    }
    p.restore();
}

QRectF wholeCells(WorksheetGrid grid, PaperTurn turn, double left, double top, double width, double height)
{
    const PaperLattice l = paperLattice(grid);
    const bool lying = turn == PaperTurn::Lying && grid == WorksheetGrid::Isometric;
    const double acrossStep = lying ? kCellSide : l.across;
    const double downStep = lying ? l.across : kCellSide;
    const double across = std::floor(width / acrossStep) * acrossStep;
    const double down = std::floor(height / downStep) * downStep;
    return {left + (width - across) / 2, top, across, down};
}

QPointF nearestGridPoint(const QRectF& area, WorksheetGrid grid, PaperTurn turn, QPointF wanted)
{
    const PaperLattice l = paperLattice(grid);
    const bool lying = turn == PaperTurn::Lying && grid == WorksheetGrid::Isometric;
    const QPointF at = wanted - area.topLeft();
    const double acrossAt = lying ? at.y() : at.x();
    const double alongAt = lying ? at.x() : at.y();
    const int line = static_cast<int>(std::lround(acrossAt / l.across));
    const double shift = line % 2 ? l.oddShift : 0;
    const double along = shift + std::round((alongAt - shift) / kCellSide) * kCellSide;
    return area.topLeft() + (lying ? QPointF(along, line * l.across) : QPointF(line * l.across, along));
}

double sheetParagraph(QPainter& p, double y, const QString& text, const QFont& font)
{
    p.setFont(font);
    p.setPen(Qt::black);
    const QRectF area(kSheetMargin, y, kSheetWidth, 1000);
    QRectF used;
    p.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text, &used);
    return used.bottom();
}

void sheetHeading(QPainter& p, const QString& title)
{
    const double y = kSheetMargin;
    p.setPen(QColor(200, 0, 0));
    p.setFont(sheetFont(15, true));
    p.drawText(QPointF(kSheetMargin, y + 14), title);
    p.setPen(Qt::black);
    p.setFont(sheetFont(8.5));
    p.drawText(QRectF(kSheetMargin, y, kSheetWidth, 16), Qt::AlignRight,
               //: The lines a pupil writes their name and the date on.
               QCoreApplication::translate("HojaDeTrabajo", "Nombre: ______________________  Fecha: __________"));
}

void solutionsHeading(QPainter& p, const QString& name)
{
    p.setPen(QColor(200, 0, 0));
    p.setFont(sheetFont(15, true));
    p.drawText(QPointF(kSheetMargin, kSheetMargin + 14), QCoreApplication::translate("HojaDeTrabajo", "Soluciones: %1").arg(name));
}

void sheetFooter(QPainter& p, const QString& name)
{
    p.setFont(sheetFont(7, false, true));
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRectF(kSheetMargin, 842 - kSheetMargin + 8, kSheetWidth, 12), Qt::AlignRight,
               QCoreApplication::translate("HojaDeTrabajo", "Morvela · %1").arg(name));
}

QString withSideEll(const QString& explanation)
{
    static const QRegularExpression alone(QStringLiteral("(?<![\\w'’·])l(?![\\w'’·])"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    return QString(explanation).replace(alone, QStringLiteral("ℓ"));
}

QString drawingTask(int next, int to, bool whole)
{
    if (whole && next > to)
        return QCoreApplication::translate("HojaDeTrabajo", "Dibuja aquí el nivel %1 a partir del nivel %2:").arg(next).arg(to);
    if (whole)
        return QCoreApplication::translate("HojaDeTrabajo", "Dibuja aquí el nivel %1 más grande:").arg(next);
    //: The next level has too many pieces to draw whole: the pupil draws what
    //: one piece becomes. %1 is the next level, %2 the last level shown.
    return QCoreApplication::translate("HojaDeTrabajo",
                                       "Continúa la pieza marcada: dibuja en el recuadro cómo queda en el nivel %1 "
                                       "la pieza en negro, que es la del recuadro azul en el nivel %2.")
        .arg(next)
        .arg(to);
}

double sheetTable(QPainter& p, double y, const QStringList& headers, const std::vector<QStringList>& rows,
                  double rowHeight)
{
    const int columns = static_cast<int>(headers.size());
    const double first = 42;
    const double other = (kSheetWidth - first) / (columns - 1);
    const auto x = [&](int c) { return kSheetMargin + (c == 0 ? 0 : first + other * (c - 1)); };
    const auto w = [&](int c) { return c == 0 ? first : other; };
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
            if (c < cells.size())
                p.drawText(QRectF(x(c) + 2, v, w(c) - 4, rowHeight), Qt::AlignCenter, cells[c]);
        }
        v += rowHeight;
    }
    return v + 8;
}

}  // namespace trevanos
