#include "export/worksheet.h"

#include <QBuffer>
#include <QCoreApplication>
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
#include "language/spoken_numbers.h"
#include "export/generator_words.h"
#include "export/generator_worksheet.h"
#include "export/worksheet_parts.h"
#include "export/worksheet_piece.h"

namespace trevanos {

namespace {

constexpr double kMargin = kSheetMargin;
constexpr double kWidth = kSheetWidth;

QString text(const std::string& s) { return QString::fromStdString(s); }

QString withSide(const std::string& s) { return text(withSideSymbol(s)); }

const QColor kMark(kSheetMark);

class Sheet {
public:
    Sheet(QPainter& p, const WorksheetRequest& r);

    void firstPage();
    void solutionsPage();

private:
    double paragraph(double y, const QString& s, const QFont& f);
    double figures(double y);
    double drawingSheet(double y, double height);
    void drawPiece(const QRectF& area);
    void enlarged(int nivel, const QRectF& target);
    double answer(double y);
    double table(double y, bool filled);
    QString valueLine(const ExactValue& v, int decimals) const;
    QStringList rowCells(int nivel, bool filled, int decimals) const;
    bool inA1() const;

    QPainter& p_;
    const WorksheetRequest& r_;
    const Figure& figure_;
    FigureFacts facts_;
    int next_;                 // the level the pupil draws
    bool whole_;               // the whole level, or one piece of it
    QRectF source_;            // the square of the drawing every level's box shows
    double cmPerTwip_;         // as the levels are printed in their boxes
    WorksheetPiece piece_;
    QRectF pieceWindow_;       // where the piece's window lies on the drawing sheet
};

Sheet::Sheet(QPainter& p, const WorksheetRequest& r)
    : p_(p), r_(r), figure_(figureOf(r.figura)), facts_(factsOf(figure_)),
      next_(std::min(r.to + 1, figure_.maximum)), whole_(drawableWhole(figure_, next_))
{
    TwipBounds all{1e9, 1e9, -1e9, -1e9};
    for (int n = r_.from; n <= r_.to; ++n) {
        const TwipBounds b = penBounds(figure_, n, true);
        all = {std::min(all.left, b.left), std::min(all.top, b.top), std::max(all.right, b.right),
               std::max(all.bottom, b.bottom)};
    }
    const double extent = std::max(all.right - all.left, all.bottom - all.top) * 1.08;
    // One square of the drawing for every box: the same scale in all of them.
    source_ = QRectF((all.left + all.right - extent) / 2, (all.top + all.bottom - extent) / 2, extent, extent);
    const int count = r_.to - r_.from + 1;
    cmPerTwip_ = std::min((kWidth - 10.0 * (count - 1)) / count, 200.0) / extent * kCmPerPoint;
    if (!whole_)
        piece_ = worksheetPiece(figure_, r_.to);
}

double Sheet::paragraph(double y, const QString& s, const QFont& f) { return sheetParagraph(p_, y, s, f); }

// The levels side by side in boxes of one size, the figure at one scale in all;
// the piece to continue framed in the last.
double Sheet::figures(double y)
{
    const int count = r_.to - r_.from + 1;
    const double gap = 10;
    const double box = std::min((kWidth - gap * (count - 1)) / count, 200.0);
    const double x0 = kMargin + (kWidth - (box * count + gap * (count - 1))) / 2;
    for (int i = 0; i < count; ++i) {
        const int nivel = r_.from + i;
        const QRectF frame(x0 + i * (box + gap), y, box, box);
        paintSurfaceCalls(p_, source_, frame, [&](Surface& s) { drawFigureAsShown(s, figure_, Int16(nivel)); });
        p_.setPen(QPen(QColor(150, 150, 150), 0.5));
        p_.drawRect(frame);
        if (!whole_ && nivel == r_.to) {
            const double scale = box / source_.width();
            const QRectF w = piece_.window;
            p_.setPen(QPen(kMark, 1.2));
            p_.drawRect(QRectF(frame.left() + (w.left() - source_.left()) * scale,
                               frame.top() + (w.top() - source_.top()) * scale, w.width() * scale,
                               w.height() * scale)
                            .adjusted(-1.5, -1.5, 1.5, 1.5));
        }
        p_.setFont(sheetFont(10, true));
        p_.setPen(Qt::black);
        p_.drawText(QRectF(frame.left(), frame.bottom() + 2, box, 14), Qt::AlignHCenter,
                    QCoreApplication::translate("HojaDeTrabajo", "Nivel %1").arg(nivel));
    }
    return y + box + 18;
}

// The piece enlarged on the paper, a corner of it on a grid point and a length
// of it a whole number of cells; the rest of the level faint around it.
void Sheet::drawPiece(const QRectF& area)
{
    const double scale = piece_.cells * kCellSide / piece_.unit;  // points per twip
    const QPointF wanted = area.center() + (piece_.anchor - piece_.window.center()) * scale;
    const QPointF anchor = nearestGridPoint(area, r_.grid, PaperTurn::Standing, wanted);
    const auto place = [&](QPointF twips) { return anchor + (twips - piece_.anchor) * scale; };
    pieceWindow_ = QRectF(place(piece_.window.topLeft()), place(piece_.window.bottomRight()));
    p_.save();
    p_.setOpacity(0.3);
    enlarged(r_.to, pieceWindow_);
    p_.setOpacity(1);
    p_.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& l : piece_.strokes)
        p_.drawLine(place(l.p1()), place(l.p2()));
    if (!piece_.square.isEmpty())
        p_.drawRect(QRectF(place(piece_.square.topLeft()), place(piece_.square.bottomRight())));
    p_.setPen(QPen(kMark, 1.2));
    p_.drawRect(pieceWindow_);
    p_.restore();
}

// A level inside the piece's window, enlarged into target. The strokes keep
// the pen of the levels' boxes: the drawing's own widths would grow with the
// enlargement.
void Sheet::enlarged(int nivel, const QRectF& target)
{
    if (!piece_.square.isEmpty()) {  // the carpet's squares are filled, not stroked
        paintSurfaceCalls(p_, piece_.window, target, [&](Surface& s) { drawFigureAsShown(s, figure_, Int16(nivel)); });
        return;
    }
    const double scale = target.width() / piece_.window.width();
    const auto place = [&](QPointF twips) { return target.topLeft() + (twips - piece_.window.topLeft()) * scale; };
    p_.save();
    p_.setClipRect(target);
    p_.setPen(QPen(QColor(255, 0, 0), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& l : penStrokes(figure_, nivel))
        p_.drawLine(place(l.p1()), place(l.p2()));
    p_.restore();
}

double Sheet::drawingSheet(double y, double height)
{
    const QString task = drawingTask(next_, r_.to, whole_);
    const double top = paragraph(y, task, sheetFont(10, true)) + 6;
    const QRectF area = wholeCells(r_.grid, PaperTurn::Standing, kMargin, top, kWidth, y + height - top);
    drawPaper(p_, area, r_.grid);
    if (!whole_)
        drawPiece(area);
    p_.setPen(QPen(QColor(150, 150, 150), 0.5));
    p_.drawRect(area);
    return area.bottom() + 12;
}

// The drawing the pupil was asked for: the next level whole, or the piece's
// window at the next level, the piece's place framed.
double Sheet::answer(double y)
{
    const double side = 190;
    //: Over the drawing the pupil was asked to make, on the solutions page.
    paragraph(y, QCoreApplication::translate("HojaDeTrabajo", "El dibujo del nivel %1:").arg(next_), sheetFont(10, true));
    const QRectF frame(kMargin, y + 16, side, side);
    QRectF source = piece_.window;
    if (whole_) {
        const TwipBounds b = penBounds(figure_, next_, true);
        const double extent = std::max(b.right - b.left, b.bottom - b.top) * 1.08;
        source = QRectF((b.left + b.right - extent) / 2, (b.top + b.bottom - extent) / 2, extent, extent);
    }
    if (whole_)
        paintSurfaceCalls(p_, source, frame, [&](Surface& s) { drawFigureAsShown(s, figure_, Int16(next_)); });
    else
        enlarged(next_, frame);
    p_.setPen(QPen(whole_ ? QColor(150, 150, 150) : kMark, whole_ ? 0.5 : 1.2));
    p_.drawRect(frame);
    return frame.bottom() + 8;
}

bool Sheet::inA1() const { return facts_.areaLimit && facts_.areaLimit->terms[0].unit == Unit::A1; }

// A value as a multiple of ℓ (or A₁) and in centimetres as the levels are
// printed: "0,3333·ℓ ≈ 1,05 cm" for the teacher, "0,33·ℓ ≈ 1,05 cm" beside
// what a pupil measures with a ruler.
QString Sheet::valueLine(const ExactValue& v, int decimals) const
{
    double multiple = 0;
    bool area = false;
    for (const Term& t : v.terms) {
        multiple += t.coef.value() * (t.unit == Unit::LRoot2 ? std::sqrt(2.0) : 1.0);
        area = t.unit == Unit::A1 || t.unit == Unit::L2;
    }
    const double cm = v.value(facts_.l) * (area ? cmPerTwip_ * cmPerTwip_ : cmPerTwip_);
    const QString unit = v.terms.empty() ? QStringLiteral("ℓ") : withSide(unitName(v.terms.back().unit == Unit::LRoot2 ? Unit::L : v.terms.back().unit));
    //: A length or area as a multiple of ℓ (or of A₁) and in centimetres on the page.
    return area ? QCoreApplication::translate("HojaDeTrabajo", "%1·%2 ≈ %3 cm²").arg(spokenNumber(multiple, decimals), unit, spokenNumber(cm, 2))
                : QCoreApplication::translate("HojaDeTrabajo", "%1·%2 ≈ %3 cm").arg(spokenNumber(multiple, decimals), unit, spokenNumber(cm, 2));
}

QStringList Sheet::rowCells(int nivel, bool filled, int decimals) const
{
    QStringList cells{QString::number(nivel)};
    if (!filled)
        return cells;
    const LevelExact e = exactAt(figure_, nivel);
    cells << spokenNumber(static_cast<double>(e.pieces), 0);
    if (e.otherPiece)
        //: The two lengths of the pieces: "ℓ y 2·ℓ".
        cells << QCoreApplication::translate("HojaDeTrabajo", "%1 y %2").arg(withSide(e.piece.text()), withSide(e.otherPiece->text())) +
                     QStringLiteral("\n") + valueLine(e.piece, decimals) + QStringLiteral("\n") + valueLine(*e.otherPiece, decimals);
    else
        cells << withSide(e.piece.text()) + QStringLiteral("\n") + valueLine(e.piece, decimals);
    cells << withSide(e.total.text()) + QStringLiteral("\n") + valueLine(e.total, decimals);
    if (facts_.areaLimit)
        cells << (e.area ? withSide(e.area->text()) + QStringLiteral("\n") + valueLine(*e.area, decimals) : QString());
    return cells;
}

// The pupils' table: the first row given, the others to fill; or all filled.
double Sheet::table(double y, bool filled)
{
    QString piece = QCoreApplication::translate("HojaDeTrabajo", "Longitud de cada pieza");
    if (figure_.id == FigureId::Sierpinski)
        piece = QCoreApplication::translate("HojaDeTrabajo", "Longitud de cada pieza: diagonal y recta");
    else if (figure_.id == FigureId::Arbol)
        piece = QCoreApplication::translate("HojaDeTrabajo", "Longitud de cada rama nueva: corta y larga");
    QStringList headers{QCoreApplication::translate("HojaDeTrabajo", "Nivel"),
                        QCoreApplication::translate("HojaDeTrabajo", "Piezas"), piece,
                        QCoreApplication::translate("HojaDeTrabajo", "Longitud total")};
    if (facts_.areaLimit)
        headers << QCoreApplication::translate("HojaDeTrabajo", "Área");
    const int lines = 2 + (exactAt(figure_, 1).otherPiece ? 1 : 0);
    std::vector<QStringList> rows;
    for (int n = r_.from; n <= next_; ++n)
        rows.push_back(rowCells(n, filled || n == r_.from, filled ? 4 : 2));
    return sheetTable(p_, y, headers, rows, lines * 11 + 8);
}

void Sheet::firstPage()
{
    sheetHeading(p_, explanationTitle(figure_));
    double y = kMargin + 24;
    y = paragraph(y, withSideEll(explanationText(figure_)), sheetFont(9)) + 10;
    y = figures(y);
    y = drawingSheet(y, 250);
    const QString side = spokenNumber(facts_.l * cmPerTwip_, 1);
    y = paragraph(y,
                  inA1()
                      //: %1 says what the length ℓ is for this figure ("el lado del triángulo"), %2 is
                      //: how long it is in the drawings on the page, in centimetres.
                      ? QCoreApplication::translate("HojaDeTrabajo",
                                                    "Completa la tabla. ℓ es %1 y mide %2 cm en los dibujos de arriba; "
                                                    "A₁ = √3·ℓ²/4 es el área del triángulo del nivel 1. La primera fila está hecha.")
                            .arg(measureWords(facts_.lMeaning), side)
                      : QCoreApplication::translate("HojaDeTrabajo",
                                                    "Completa la tabla. ℓ es %1 y mide %2 cm en los dibujos de arriba. "
                                                    "La primera fila está hecha.")
                            .arg(measureWords(facts_.lMeaning), side),
                  sheetFont(9, true)) + 4;
    table(y, false);
    sheetFooter(p_, figureNameForReaders(figure_));
}

void Sheet::solutionsPage()
{
    solutionsHeading(p_, figureNameForReaders(figure_));
    double y = kMargin + 28;
    const QString side = spokenNumber(facts_.l * cmPerTwip_, 1);
    y = paragraph(y,
                  inA1() ? QCoreApplication::translate("HojaDeTrabajo",
                                                       "Cada casilla da el valor exacto y, debajo, el decimal en múltiplos de ℓ "
                                                       "y en centímetros como están dibujados los niveles (ℓ = %1 cm); "
                                                       "A₁ = √3·ℓ²/4 es el área del triángulo del nivel 1.")
                               .arg(side)
                         : QCoreApplication::translate("HojaDeTrabajo",
                                                       "Cada casilla da el valor exacto y, debajo, el decimal en múltiplos de ℓ "
                                                       "y en centímetros como están dibujados los niveles (ℓ = %1 cm).")
                               .arg(side),
                  sheetFont(9)) + 6;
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
    work = work.arg(measureWords(facts_.piecesName), text(facts_.piecesFormula), measureWords(facts_.pieceFormula),
                    measureWords(facts_.totalName), text(facts_.totalFormula));
    if (!facts_.areaFormula.empty())
        work = work.arg(measureWords(facts_.areaFormula));
    //: %1 says what N and s are for this figure, %2 is N and %3 is s; then the
    //: formula with its logarithms and the dimension worked out.
    work += QStringLiteral("\n\n") +
            QCoreApplication::translate("HojaDeTrabajo",
                                        "Dimensión: %1, es decir N = %2 y s = %3. D = log N / log s = %4 = %5 / %6 ≈ %7.")
                .arg(measureWords(d.how), QString::number(d.n), text(d.sText), text(d.formula()), spokenNumber(logN, 4),
                     spokenNumber(logS, 4), spokenNumber(d.value(), 4));
    work += QStringLiteral("\n\n") + measureWords(facts_.note);
    y = paragraph(y, work, sheetFont(9.5)) + 12;
    answer(y);
}

}  // namespace

WorksheetGrid figureGrid(FigureId figura)
{
    return figura == FigureId::Copo || figura == FigureId::Anticopo ? WorksheetGrid::Isometric : WorksheetGrid::Squares;
}

std::optional<WorksheetGrid> worksheetGrid(const QString& name)
{
    if (name == QLatin1String("cuadricula"))
        return WorksheetGrid::Squares;
    if (name == QLatin1String("puntos"))
        return WorksheetGrid::Dots;
    if (name == QLatin1String("isometrica"))
        return WorksheetGrid::Isometric;
    if (name == QLatin1String("ninguna"))
        return WorksheetGrid::None;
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
        const QString name = request.generator ? generatorName(*request.generator) : figureName(figureOf(request.figura));
        pdf.setTitle(QCoreApplication::translate("HojaDeTrabajo", "Hoja de trabajo: %1").arg(name));
        pdf.setCreator(QStringLiteral("Morvela"));
        QPainter painter;
        if (!painter.begin(&pdf))
            return {};
        if (request.generator) {
            drawGeneratorSheet(painter, pdf, request);
        } else {
            Sheet sheet(painter, request);
            sheet.firstPage();
            if (request.solutions) {
                pdf.newPage();
                sheet.solutionsPage();
            }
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
