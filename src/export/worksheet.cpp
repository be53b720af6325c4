#include "export/worksheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <vector>

#include "export/explanation_box.h"
#include "explain/explanation_table.h"
#include "figures/figure_table.h"
#include "measure/box_mask.h"
#include "measure/figure_model.h"
#include "picture/vector_painter.h"
#include "export/figure_names.h"
#include "animation/figure_as_shown.h"
#include "export/save_file.h"
#include "export/measure_words.h"

namespace trevanos {

namespace {

// Page units are points: A4 is 595 × 842.
constexpr double kMargin = 42;
constexpr double kWidth = 595 - 2 * kMargin;

QString text(const std::string& s) { return QString::fromStdString(s); }


QFont font(double points, bool bold = false, bool italic = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// A value with l = 1: the pupil's unit. The snowflakes' areas stay in A₁.
QString decimalOf(const ExactValue& v)
{
    double number = 0;
    QString unit = QStringLiteral("l");
    for (const Term& t : v.terms) {
        switch (t.unit) {
        case Unit::L:
            number += t.coef.value();
            break;
        case Unit::LRaiz2:
            number += t.coef.value() * std::sqrt(2.0);
            break;
        case Unit::A1:
            number += t.coef.value();
            unit = QStringLiteral("A₁");
            break;
        case Unit::L2:
            number += t.coef.value();
            unit = QStringLiteral("l²");
            break;
        }
    }
    return localNumber(number, 4) + QStringLiteral(" ") + unit;
}

class Sheet {
public:
    Sheet(QPainter& p, const WorksheetRequest& r)
        : p_(p), r_(r), figure_(figureOf(r.figura)), facts_(factsOf(figure_))
    {
    }

    void firstPage();
    void solutionsPage();

private:
    double paragraph(double y, const QString& s, const QFont& f);
    double figures(double y);
    double drawingSheet(double y, double height);
    double table(double y, bool filled);
    QStringList rowCells(int nivel, bool filled) const;

    QPainter& p_;
    const WorksheetRequest& r_;
    const Figure& figure_;
    FigureFacts facts_;
};

double Sheet::paragraph(double y, const QString& s, const QFont& f)
{
    p_.setFont(f);
    p_.setPen(Qt::black);
    const QRectF area(kMargin, y, kWidth, 1000);
    QRectF used;
    p_.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, s, &used);
    return used.bottom();
}

// The levels side by side in boxes of one size, the figure at one scale in all.
double Sheet::figures(double y)
{
    const int count = r_.to - r_.from + 1;
    TwipBounds all{1e9, 1e9, -1e9, -1e9};
    for (int n = r_.from; n <= r_.to; ++n) {
        const TwipBounds b = penBounds(figure_, n, true);
        all = {std::min(all.left, b.left), std::min(all.top, b.top), std::max(all.right, b.right),
               std::max(all.bottom, b.bottom)};
    }
    const double gap = 10;
    const double box = std::min((kWidth - gap * (count - 1)) / count, 200.0);
    const double extent = std::max(all.right - all.left, all.bottom - all.top) * 1.08;
    // One square of the drawing for every box: the same scale in all of them.
    const QRectF source((all.left + all.right - extent) / 2, (all.top + all.bottom - extent) / 2, extent, extent);
    const double x0 = kMargin + (kWidth - (box * count + gap * (count - 1))) / 2;
    for (int i = 0; i < count; ++i) {
        const int nivel = r_.from + i;
        const QRectF frame(x0 + i * (box + gap), y, box, box);
        paintSurfaceCalls(p_, source, frame, [&](Surface& s) { drawFigureAsShown(s, figure_, Int16(nivel)); });
        p_.setPen(QPen(QColor(150, 150, 150), 0.5));
        p_.drawRect(frame);
        p_.setFont(font(10, true));
        p_.setPen(Qt::black);
        p_.drawText(QRectF(frame.left(), frame.bottom() + 2, box, 14), Qt::AlignHCenter,
                    QCoreApplication::translate("HojaDeTrabajo", "Nivel %1").arg(nivel));
    }
    return y + box + 18;
}

double Sheet::drawingSheet(double y, double height)
{
    const int next = std::min(r_.to + 1, figure_.maximum);
    p_.setFont(font(10, true));
    p_.setPen(Qt::black);
    p_.drawText(QPointF(kMargin, y + 10),
                next > r_.to
                    ? QCoreApplication::translate("HojaDeTrabajo", "Dibuja aquí el nivel %1 a partir del nivel %2:")
                          .arg(next)
                          .arg(r_.to)
                    : QCoreApplication::translate("HojaDeTrabajo", "Dibuja aquí el nivel %1 más grande:").arg(next));
    const QRectF area(kMargin, y + 16, kWidth, height - 16);
    const double step = 14.17;  // half a centimetre
    p_.save();
    p_.setClipRect(area);
    const QColor ink(170, 190, 220);
    switch (r_.grid) {
    case WorksheetGrid::Cuadricula:
        p_.setPen(QPen(ink, 0.4));
        for (double x = area.left(); x <= area.right(); x += step)
            p_.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        for (double v = area.top(); v <= area.bottom(); v += step)
            p_.drawLine(QPointF(area.left(), v), QPointF(area.right(), v));
        break;
    case WorksheetGrid::Puntos:
        p_.setPen(QPen(ink.darker(130), 1.6, Qt::SolidLine, Qt::RoundCap));
        for (double v = area.top(); v <= area.bottom(); v += step)
            for (double x = area.left(); x <= area.right(); x += step)
                p_.drawPoint(QPointF(x, v));
        break;
    case WorksheetGrid::Isometrica: {
        // Rows of points half a step apart across, every other row shifted:
        // the corners of equilateral triangles, as the snowflake needs.
        p_.setPen(QPen(ink.darker(130), 1.6, Qt::SolidLine, Qt::RoundCap));
        const double rise = step * std::sqrt(3.0) / 2;
        int row = 0;
        for (double v = area.top(); v <= area.bottom(); v += rise, ++row)
            for (double x = area.left() + (row % 2 ? step / 2 : 0); x <= area.right(); x += step)
                p_.drawPoint(QPointF(x, v));
        break;
    }
    case WorksheetGrid::Ninguna:
        break;
    }
    p_.restore();
    p_.setPen(QPen(QColor(150, 150, 150), 0.5));
    p_.drawRect(area);
    return area.bottom() + 12;
}

QStringList Sheet::rowCells(int nivel, bool filled) const
{
    QStringList cells{QString::number(nivel)};
    if (!filled)
        return cells;
    const LevelExact e = exactAt(figure_, nivel);
    cells << localNumber(static_cast<double>(e.piezas), 0);
    cells << text(e.pieza.text()) + QStringLiteral("\n") + decimalOf(e.pieza);
    cells << text(e.total.text()) + QStringLiteral("\n") + decimalOf(e.total);
    if (facts_.areaLimit)
        cells << (e.area ? text(e.area->text()) + QStringLiteral("\n") + decimalOf(*e.area) : QString());
    return cells;
}

// The pupils' table: the first row given, the others to fill; or all filled.
double Sheet::table(double y, bool filled)
{
    QStringList headers{QCoreApplication::translate("HojaDeTrabajo", "Nivel"),
                        QCoreApplication::translate("HojaDeTrabajo", "Piezas"),
                        QCoreApplication::translate("HojaDeTrabajo", "Longitud de cada pieza"),
                        QCoreApplication::translate("HojaDeTrabajo", "Longitud total")};
    if (facts_.areaLimit)
        headers << QCoreApplication::translate("HojaDeTrabajo", "Área");
    const int columns = static_cast<int>(headers.size());
    const double first = 42;
    const double other = (kWidth - first) / (columns - 1);
    const auto x = [&](int c) { return kMargin + (c == 0 ? 0 : first + other * (c - 1)); };
    const auto w = [&](int c) { return c == 0 ? first : other; };
    const int last = std::min(r_.to + 1, figure_.maximum);
    const double head = 18;
    const double rowHeight = 30;
    p_.setPen(QPen(Qt::black, 0.6));
    p_.setFont(font(9, true));
    for (int c = 0; c < columns; ++c) {
        p_.drawRect(QRectF(x(c), y, w(c), head));
        p_.drawText(QRectF(x(c), y, w(c), head), Qt::AlignCenter, headers[c]);
    }
    double v = y + head;
    p_.setFont(font(9));
    for (int n = r_.from; n <= last; ++n) {
        const QStringList cells = rowCells(n, filled || n == r_.from);
        for (int c = 0; c < columns; ++c) {
            p_.drawRect(QRectF(x(c), v, w(c), rowHeight));
            if (c < cells.size())
                p_.drawText(QRectF(x(c) + 3, v, w(c) - 6, rowHeight), Qt::AlignCenter, cells[c]);
        }
        v += rowHeight;
    }
    return v + 8;
}

void Sheet::firstPage()
{
    double y = kMargin;
    p_.setPen(QColor(200, 0, 0));
    p_.setFont(font(16, true));
    p_.drawText(QPointF(kMargin, y + 14), explanationTitle(figure_));
    p_.setPen(Qt::black);
    p_.setFont(font(9));
    p_.drawText(QRectF(kMargin, y, kWidth, 16), Qt::AlignRight,
                //: The lines a pupil writes their name and the date on.
                QCoreApplication::translate("HojaDeTrabajo", "Nombre: ______________________  Fecha: __________"));
    y += 24;
    y = paragraph(y, explanationText(figure_), font(9.5)) + 10;
    y = figures(y);
    y = drawingSheet(y, 250);
    //: %1 says what the length l is for this figure ("el lado del triángulo").
    y = paragraph(y,
                  QCoreApplication::translate("HojaDeTrabajo", "Completa la tabla (l es %1; la primera fila está hecha):")
                      .arg(measureWords(facts_.lMeaning)),
                  font(9.5, true)) + 4;
    table(y, false);
    p_.setFont(font(7, false, true));
    p_.setPen(QColor(90, 90, 90));
    p_.drawText(QRectF(kMargin, 842 - kMargin + 8, kWidth, 12), Qt::AlignRight,
                QCoreApplication::translate("HojaDeTrabajo", "Morvela · %1").arg(figureName(figure_)));
}

void Sheet::solutionsPage()
{
    double y = kMargin;
    p_.setPen(QColor(200, 0, 0));
    p_.setFont(font(16, true));
    p_.drawText(QPointF(kMargin, y + 14), QCoreApplication::translate("HojaDeTrabajo", "Soluciones: %1").arg(figureName(figure_)));
    y += 28;
    const bool inA1 = facts_.areaLimit && exactAt(figure_, 1).area->terms[0].unit == Unit::A1;
    y = paragraph(y,
                  inA1 ? QCoreApplication::translate("HojaDeTrabajo",
                                                     "Cada casilla da el valor exacto y, debajo, el decimal con l = 1; "
                                                     "A₁ = √3/4·l² es el área del triángulo del nivel 1.")
                       : QCoreApplication::translate("HojaDeTrabajo",
                                                     "Cada casilla da el valor exacto y, debajo, el decimal con l = 1."),
                  font(9.5)) + 6;
    y = table(y, true) + 6;
    const Similarity& d = facts_.dimension;
    const double logN = std::log10(static_cast<double>(d.n));
    const double logS = std::log10(d.s);
    //: %1 names the pieces ("segmentos"), %2 their number, %3 the length of
    //: one, %4 names the total ("perímetro") and %5 is its formula.
    QString work = facts_.areaFormula.empty()
                       ? QCoreApplication::translate("HojaDeTrabajo", "Fórmulas para el nivel n: %1: %2; cada pieza: %3; %4: %5.")
                       //: As without the area, and %6 is the area's formula.
                       : QCoreApplication::translate("HojaDeTrabajo",
                                                     "Fórmulas para el nivel n: %1: %2; cada pieza: %3; %4: %5; área: %6.");
    work = work.arg(measureWords(facts_.piezasName), text(facts_.piezasFormula), measureWords(facts_.piezaFormula),
                    measureWords(facts_.totalName), text(facts_.totalFormula));
    if (!facts_.areaFormula.empty())
        work = work.arg(measureWords(facts_.areaFormula));
    //: %1 says what N and s are for this figure, %2 is N and %3 is s; then the
    //: formula with its logarithms and the dimension worked out.
    work += QStringLiteral("\n\n") +
            QCoreApplication::translate("HojaDeTrabajo",
                                        "Dimensión: %1, es decir N = %2 y s = %3. D = log N / log s = %4 = %5 / %6 ≈ %7.")
                .arg(measureWords(d.how), QString::number(d.n), text(d.sText), text(d.formula()), localNumber(logN, 4),
                     localNumber(logS, 4), localNumber(d.value(), 4));
    work += QStringLiteral("\n\n") + measureWords(facts_.note);
    paragraph(y, work, font(10));
}

}  // namespace

std::optional<WorksheetGrid> worksheetGrid(const QString& name)
{
    if (name == QLatin1String("cuadricula"))
        return WorksheetGrid::Cuadricula;
    if (name == QLatin1String("puntos"))
        return WorksheetGrid::Puntos;
    if (name == QLatin1String("isometrica"))
        return WorksheetGrid::Isometrica;
    if (name == QLatin1String("ninguna"))
        return WorksheetGrid::Ninguna;
    return std::nullopt;
}

QByteArray worksheetPdf(const WorksheetRequest& request)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(72);
        pdf.setTitle(QCoreApplication::translate("HojaDeTrabajo", "Hoja de trabajo: %1").arg(figureName(figureOf(request.figura))));
        pdf.setCreator(QStringLiteral("Morvela"));
        QPainter painter;
        if (!painter.begin(&pdf))
            return {};
        Sheet sheet(painter, request);
        sheet.firstPage();
        if (request.solutions) {
            pdf.newPage();
            sheet.solutionsPage();
        }
        painter.end();
    }
    return bytes;
}

// Made in memory and written whole, like every file the program writes: the
// PDF writer would otherwise say nothing of a disk that fills up half way.
QString writeWorksheet(const WorksheetRequest& request, const QString& path)
{
    return saveFile(worksheetPdf(request), path, SavedFile::Worksheet);
}

}  // namespace trevanos
