#include "export/worksheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>

#include "export/figure_names.h"
#include "export/measure_words.h"
#include "export/save_file.h"
#include "export/spoken_text.h"
#include "export/worksheet_parts.h"
#include "language/spoken_numbers.h"
#include "picture/vector_painter.h"

namespace trevanos {

namespace {

constexpr double kGap = 10;  // between the boxes

QColor colour(Rgb c, int alpha = 255) { return {c.r, c.g, c.b, alpha}; }
QRectF rect(const PageRect& r) { return {r.x, r.y, r.w, r.h}; }
QPointF point(PagePoint p) { return {p.x, p.y}; }

const QPen kFramePen(colour(kFrameGrey), 0.5);
const QPen kMarkPen(colour(kSheetMark), 1.2);

// The page as the PDF's painter draws it.
class PainterPage final : public PageSurface {
public:
    PainterPage(QPainter& p, WorksheetGrid grid, PaperTurn turn) : p_(p), grid_(grid), turn_(turn) {}

    void line(PagePoint a, PagePoint b, const PagePen& pen) override
    {
        p_.setPen(qPen(pen));
        p_.drawLine(point(a), point(b));
    }
    void rect(const PageRect& r, const PagePen& pen) override
    {
        p_.setPen(qPen(pen));
        p_.drawRect(trevanos::rect(r));
    }
    void dot(PagePoint at, const PagePen& pen) override
    {
        p_.setPen(qPen(pen));
        p_.drawPoint(point(at));
    }
    void save() override { p_.save(); }
    void restore() override { p_.restore(); }
    void clip(const PageRect& r) override { p_.setClipRect(trevanos::rect(r)); }
    void opacity(double o) override { p_.setOpacity(o); }
    void drawing(const PageRect& source, const PageRect& target, const std::function<void(Surface&)>& draw) override
    {
        paintSurfaceCalls(p_, trevanos::rect(source), trevanos::rect(target), draw);
    }
    PagePoint gridPoint(const PageRect& area, PagePoint wanted) const override
    {
        const QPointF p = nearestGridPoint(trevanos::rect(area), grid_, turn_, point(wanted));
        return {p.x(), p.y()};
    }

private:
    static QPen qPen(const PagePen& pen)
    {
        const QColor c = colour(pen.colour, pen.alpha);
        return pen.round ? QPen(c, pen.width, Qt::SolidLine, Qt::RoundCap) : QPen(c, pen.width);
    }

    QPainter& p_;
    WorksheetGrid grid_;
    PaperTurn turn_;
};

QString joined(const std::vector<CoreText>& words, const QString& between)
{
    QStringList parts;
    for (const CoreText& w : words)
        parts << spokenText(w);
    return parts.join(between);
}

class Sheet {
public:
    Sheet(QPainter& p, const WorksheetRequest& r);

    void firstPage();
    void solutionsPage();

private:
    double paragraph(double y, const QString& s, const QFont& f) { return sheetParagraph(p_, y, s, f); }
    void frame(const QRectF& box);
    void label(const QRectF& frame, const QString& label);
    double levels(double y);
    double drawingSheet(double y, double height);
    double table(double y, bool filled);
    QStringList rowCells(const SheetRow& row, int decimals) const;
    QString exact(const SheetValue& v) const;
    QString measured(const SheetValue& v, int decimals) const;
    QString readersName() const;
    QString sideInCm() const { return spokenNumber(f_.sheetSide() * cmPerUnit_, 1); }
    void answer(double y);

    QPainter& p_;
    const WorksheetRequest& r_;
    const Fractal& f_;
    PainterPage page_;
    std::optional<CoreText> lead_;
    double box_;       // the side of every box in the row of levels
    int next_;         // the level the pupil draws
    bool whole_;       // the whole level, or one piece of it
    PageRect shown_;   // the square of the fractal every level's box shows
    double cmPerUnit_;  // as the levels are printed in their boxes
};

Sheet::Sheet(QPainter& p, const WorksheetRequest& r)
    : p_(p), r_(r), f_(*r.fractal), page_(p, r.grid, f_.sheetPaperTurn()), lead_(f_.sheetLead()),
      next_(std::min(r.to + 1, f_.highest())), whole_(f_.drawnWhole(next_))
{
    const int count = r_.to - r_.from + 1 + (lead_ ? 1 : 0);
    // A row that starts with a pupil's generator has smaller boxes, and the
    // page keeps room under the table to ask for its dimension.
    box_ = std::min((kSheetWidth - kGap * (count - 1)) / count, lead_ ? 170.0 : 200.0);
    PageRect bounds;
    for (int n = r_.from; n <= r_.to; ++n)
        bounds = bounds.united(f_.sheetBounds(n));
    // One square of the drawing for every box: the same scale in all of them.
    shown_ = PageRect::squareAt(bounds.center(), std::max({bounds.width(), bounds.height(), 1e-9}) * 1.08);
    cmPerUnit_ = box_ / shown_.width() * kCmPerPoint;
}

void Sheet::frame(const QRectF& box)
{
    p_.setPen(kFramePen);
    p_.drawRect(box);
}

void Sheet::label(const QRectF& frame, const QString& label)
{
    p_.setFont(sheetFont(10, true));
    p_.setPen(Qt::black);
    p_.drawText(QRectF(frame.left(), frame.bottom() + 2, frame.width(), 14), Qt::AlignHCenter, label);
}

// The boxes side by side, the levels at one scale in all; the piece to
// continue framed in the last.
double Sheet::levels(double y)
{
    const int count = r_.to - r_.from + 1 + (lead_ ? 1 : 0);
    const double x0 = kSheetMargin + (kSheetWidth - (box_ * count + kGap * (count - 1))) / 2;
    int i = 0;
    const auto nextFrame = [&] { return PageRect{x0 + i++ * (box_ + kGap), y, box_, box_}; };
    if (lead_) {
        const PageRect box = nextFrame();
        f_.drawSheetLead(page_, box);
        frame(rect(box));
        label(rect(box), spokenText(*lead_));
    }
    for (int n = r_.from; n <= r_.to; ++n) {
        const PageRect box = nextFrame();
        f_.drawSheetLevel(page_, n, shown_, box);
        frame(rect(box));
        if (!whole_ && n == r_.to) {
            p_.setPen(kMarkPen);
            p_.drawRect(rect(f_.sheetPieceInBox(r_.to, r_.grid, shown_, box).adjusted(-1.5, -1.5, 1.5, 1.5)));
        }
        label(rect(box), QCoreApplication::translate("HojaDeTrabajo", "Nivel %1").arg(n));
    }
    return y + box_ + 18;
}

double Sheet::drawingSheet(double y, double height)
{
    QString task = drawingTask(next_, r_.to, whole_);
    if (!whole_ && f_.sheetPieceTurned(r_.to, r_.grid))
        //: After the task: the piece on the paper is turned from where it lies in the level.
        task += QLatin1Char(' ') +
                QCoreApplication::translate("HojaDelGenerador", "La pieza está girada para que quede sobre las líneas del papel.");
    const double top = paragraph(y, task, sheetFont(10, true)) + 6;
    const PaperTurn turn = f_.sheetPaperTurn();
    const QRectF area = wholeCells(r_.grid, turn, kSheetMargin, top, kSheetWidth, y + height - top);
    drawPaper(p_, area, r_.grid, turn);
    if (!whole_)
        f_.drawSheetPiece(page_, r_.to, r_.grid, {area.x(), area.y(), area.width(), area.height()});
    p_.setPen(kFramePen);
    p_.drawRect(area);
    return area.bottom() + 12;
}

// "ℓ/3", or the decimal where the value has no exact form.
QString Sheet::exact(const SheetValue& v) const
{
    if (v.exact)
        return QString::fromStdString(*v.exact);
    return spokenNumber(v.multiple, 4) + QStringLiteral("·") + QString::fromStdString(v.unit);
}

// A value as a multiple of its unit and in centimetres as the levels are
// printed: "0,3333·ℓ ≈ 1,05 cm" for the teacher, "0,33·ℓ ≈ 1,05 cm" beside
// what a pupil measures with a ruler.
QString Sheet::measured(const SheetValue& v, int decimals) const
{
    const double cm = v.drawn * (v.area ? cmPerUnit_ * cmPerUnit_ : cmPerUnit_);
    const QString unit = QString::fromStdString(v.unit);
    //: A length or area as a multiple of ℓ (or of A₁) and in centimetres on the page.
    return v.area ? QCoreApplication::translate("HojaDeTrabajo", "%1·%2 ≈ %3 cm²").arg(spokenNumber(v.multiple, decimals), unit, spokenNumber(cm, 2))
                  : QCoreApplication::translate("HojaDeTrabajo", "%1·%2 ≈ %3 cm").arg(spokenNumber(v.multiple, decimals), unit, spokenNumber(cm, 2));
}

QStringList Sheet::rowCells(const SheetRow& row, int decimals) const
{
    const QString newline(QLatin1Char('\n'));
    QStringList cells{QString::number(row.nivel), spokenNumber(row.pieces, 0)};
    if (row.lengths.size() == 1) {
        cells << exact(row.lengths[0]) + newline + measured(row.lengths[0], decimals);
    } else if (row.lengthsTogether) {
        //: The two lengths of the pieces: "ℓ y 2·ℓ".
        cells << QCoreApplication::translate("HojaDeTrabajo", "%1 y %2").arg(exact(row.lengths[0]), exact(row.lengths[1])) + newline +
                     measured(row.lengths[0], decimals) + newline + measured(row.lengths[1], decimals);
    } else {
        QStringList lengths;
        for (const SheetValue& v : row.lengths)
            lengths << exact(v);
        cells << lengths.join(newline);
    }
    cells << exact(row.total) + newline + measured(row.total, decimals);
    if (f_.sheetHasArea())
        cells << (row.area ? exact(*row.area) + newline + measured(*row.area, decimals) : QString());
    return cells;
}

// The pupils' table: the first row given, the others to fill; or all filled.
double Sheet::table(double y, bool filled)
{
    QStringList headers{QCoreApplication::translate("HojaDeTrabajo", "Nivel"), QCoreApplication::translate("HojaDeTrabajo", "Piezas"), spokenText(f_.sheetPieceHeader()), QCoreApplication::translate("HojaDeTrabajo", "Longitud total")};
    if (f_.sheetHasArea())
        headers << QCoreApplication::translate("HojaDeTrabajo", "Área");
    int lines = 2;
    std::vector<QStringList> rows;
    for (int n = r_.from; n <= next_; ++n) {
        const SheetRow row = f_.sheetRow(n);
        lines = std::max(lines, row.lines());
        rows.push_back(filled || n == r_.from ? rowCells(row, filled ? 4 : 2) : QStringList{QString::number(n)});
    }
    return sheetTable(p_, y, headers, rows, lines * 11 + 8);
}

QString Sheet::readersName() const
{
    const char* books = f_.sheetBooksName();
    //: A figure's name (%1) and, beside it, the name books give it (%2).
    return books ? QCoreApplication::translate("Figura", "%1 (%2)").arg(fractalName(f_), QCoreApplication::translate("Figura", books))
                 : fractalName(f_);
}

void Sheet::firstPage()
{
    const std::optional<CoreText> title = f_.sheetTitle();
    sheetHeading(p_, title ? spokenText(*title) : fractalName(f_));
    static const QRegularExpression marks(QStringLiteral("</?em>"));
    double y = kSheetMargin + 24;
    y = paragraph(y, withSideEll(joined(f_.sheetExplanation(), QStringLiteral(" ")).remove(marks)), sheetFont(9)) + 10;
    y = levels(y);
    y = drawingSheet(y, lead_ ? 230 : 250);
    const QString side = measureWords(f_.sheetSideMeaning());
    y = paragraph(y,
                  f_.sheetInA1()
                      //: %1 says what the length ℓ is for this figure ("el lado del triángulo"), %2 is
                      //: how long it is in the drawings on the page, in centimetres.
                      ? QCoreApplication::translate("HojaDeTrabajo", "Completa la tabla. ℓ es %1 y mide %2 cm en los dibujos de arriba; "
                           "A₁ = √3·ℓ²/4 es el área del triángulo del nivel 1. La primera fila está hecha.")
                            .arg(side, sideInCm())
                      : QCoreApplication::translate("HojaDeTrabajo", "Completa la tabla. ℓ es %1 y mide %2 cm en los dibujos de arriba. "
                           "La primera fila está hecha.")
                            .arg(side, sideInCm()),
                  sheetFont(9, true)) + 4;
    y = table(y, false);
    if (const std::optional<CoreText> task = f_.sheetDimensionTask())
        paragraph(y, spokenText(*task), sheetFont(9, true));
    sheetFooter(p_, readersName());
}

// The drawing the pupil was asked for, framed as the piece was marked.
void Sheet::answer(double y)
{
    //: Over the drawing the pupil was asked to make, on the solutions page.
    paragraph(y, QCoreApplication::translate("HojaDeTrabajo", "El dibujo del nivel %1:").arg(next_), sheetFont(10, true));
    const PageRect frame{kSheetMargin, y + 16, 190, 190};
    f_.drawSheetAnswer(page_, r_.to, next_, r_.grid, frame);
    p_.setPen(whole_ ? kFramePen : kMarkPen);
    p_.drawRect(rect(frame));
}

void Sheet::solutionsPage()
{
    solutionsHeading(p_, readersName());
    double y = kSheetMargin + 28;
    y = paragraph(y,
                  f_.sheetInA1() ? QCoreApplication::translate("HojaDeTrabajo", "Cada casilla da el valor exacto y, debajo, el decimal en múltiplos de ℓ "
                                      "y en centímetros como están dibujados los niveles (ℓ = %1 cm); "
                                      "A₁ = √3·ℓ²/4 es el área del triángulo del nivel 1.")
                                       .arg(sideInCm())
                                 : QCoreApplication::translate("HojaDeTrabajo", "Cada casilla da el valor exacto y, debajo, el decimal en múltiplos de ℓ "
                                      "y en centímetros como están dibujados los niveles (ℓ = %1 cm).")
                                       .arg(sideInCm()),
                  sheetFont(9)) + 6;
    y = table(y, true) + 6;
    y = paragraph(y, joined(f_.sheetDimensionWorked(), QStringLiteral("\n\n")), sheetFont(9.5)) + 12;
    answer(y);
}

}  // namespace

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
        pdf.setTitle(QCoreApplication::translate("HojaDeTrabajo", "Hoja de trabajo: %1").arg(fractalName(*request.fractal)));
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
