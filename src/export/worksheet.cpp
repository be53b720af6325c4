/*
 * Draws the A4 worksheet and its solutions page into a PDF. PainterPage carries out a fractal's
 * page drawing calls on the PDF's QPainter and snaps points to the chosen grid. Sheet holds the
 * layout worked out for the request and draws it from top to bottom, with each step taking the y
 * where it starts and returning where the next begins. worksheetPdf runs one Sheet over both pages
 * inside sheetPdf, and writeWorksheet hands the bytes to saveFile.
 */
#include "export/worksheet.h"

#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "export/figure_names.h"
#include "export/save_file.h"
#include "export/spoken_text.h"
#include "export/worksheet_parts.h"
#include "fractal/sheet_layout.h"
#include "fractal/sheet_paper.h"
#include "picture/vector_painter.h"

namespace trevanos {

namespace {

QColor colour(Rgb c, int alpha = 255) { return {c.r, c.g, c.b, alpha}; }
QRectF rect(const PageRect& r) { return {r.x, r.y, r.w, r.h}; }
QPointF point(PagePoint p) { return {p.x, p.y}; }

// The page as the PDF's painter draws it.
class PainterPage final : public PageSurface {
public:
    // The grid and the paper turn are fixed here, so every gridPoint a fractal asks for snaps to
    // the same paper drawPaper draws.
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
        // Answers in page coordinates, the same ones the fractal drew in.
        return nearestGridPoint(area, grid_, turn_, wanted);
    }

private:
    static QPen qPen(const PagePen& pen)
    {
        const QColor c = colour(pen.colour, pen.alpha);
        // Round pens also get round caps, so a dot or a short stroke shows as a round mark.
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

QStringList spokenTexts(const std::vector<CoreText>& words)
{
    QStringList out;
    for (const CoreText& w : words)
        out << spokenText(w);
    return out;
}

// The layout's words on the PDF's page, in the language spoken.
class Sheet {
public:
    // Keeps references to the painter and the request, so both must outlive the Sheet, as they do
    // inside worksheetPdf's lambda.
    Sheet(QPainter& p, const WorksheetRequest& r);

    void firstPage();
    void solutionsPage();

private:
    double paragraph(double y, const CoreText& s, const QFont& f) { return sheetParagraph(p_, y, spokenText(s), f); }
    void frame(const PageRect& box);
    void label(const QRectF& frame, const QString& label);
    double levels(double y);
    double drawingSheet(double y, double height);
    double table(double y, bool filled);
    void answer(double y);

    QPainter& p_;
    const WorksheetRequest& r_;
    // Declared before layout_ and page_, which both read it in the constructor's initialiser list,
    // so this order must stay.
    const Fractal& f_;
    SheetLayout layout_;
    PainterPage page_;
    // The fractal's name as a Words part: escaped, never translated, and put into the titles and
    // footer.
    TextPart name_;
};

// The layout is computed once here and shared by the first page and the solutions page.
Sheet::Sheet(QPainter& p, const WorksheetRequest& r)
    : p_(p), r_(r), f_(*r.fractal), layout_(f_, r.from, r.to, r.grid), page_(p, r.grid, f_.sheetPaperTurn()),
      name_(wordsPart(fractalName(f_).toStdString()))
{
}

void Sheet::frame(const PageRect& box) { page_.rect(box, kSheetFramePen); }

void Sheet::label(const QRectF& frame, const QString& label)
{
    p_.setFont(sheetFont(10, true));
    p_.setPen(Qt::black);
    // The label goes in a 14-point strip 2 points below the box; levels' extra 18 points leave
    // room for it.
    p_.drawText(QRectF(frame.left(), frame.bottom() + 2, frame.width(), 14), Qt::AlignHCenter, label);
}

// The boxes side by side, the levels at one scale in all; the piece to
// continue framed in the last.
double Sheet::levels(double y)
{
    // frames must hold one box for the lead, when there is one, plus one for each level; from 1 to
    // 3 with a lead gives four boxes.
    const std::vector<PageRect> frames = layout_.frames(y);
    auto box = frames.begin();
    if (const std::optional<CoreText>& lead = layout_.lead()) {
        f_.drawSheetLead(page_, *box);
        frame(*box);
        label(rect(*box), spokenText(*lead));
        ++box;
    }
    for (int n = r_.from; n <= r_.to; ++n, ++box) {
        f_.drawSheetLevel(page_, n, layout_.shown(), *box);
        frame(*box);
        if (!layout_.whole() && n == r_.to) {
            // When the level is not drawn whole, its piece to continue is outlined 1.5 points
            // outside its bounds, in the mark pen that answer reuses.
            page_.rect(f_.sheetPieceInBox(r_.to, r_.grid, layout_.shown(), *box).adjusted(-1.5, -1.5, 1.5, 1.5), kSheetMarkPen);
        }
        label(rect(*box), spokenText(SheetLayout::levelLabel(n)));
    }
    return y + layout_.box() + 18;
}

double Sheet::drawingSheet(double y, double height)
{
    const double top = paragraph(y, layout_.drawingTask(), sheetFont(10, true)) + 6;
    const PaperTurn turn = f_.sheetPaperTurn();
    // The paper starts below the task and is cut to whole cells, with its height measured from y
    // so that the task's text counts against height.
    const PageRect area = wholeCells(r_.grid, turn, kSheetMargin, top, kSheetWidth, y + height - top);
    drawPaper(p_, area, r_.grid, turn);
    // Without the whole level, the sheet starts with only the piece the pupil is to continue.
    if (!layout_.whole())
        f_.drawSheetPiece(page_, r_.to, r_.grid, area);
    frame(area);
    return area.bottom() + 12;
}

// The pupils' table: the first row given, the others to fill; or all filled.
double Sheet::table(double y, bool filled)
{
    std::vector<QStringList> rows;
    for (const std::vector<CoreText>& row : layout_.rows(filled))
        rows.push_back(spokenTexts(row));
    // Each row gets 11 points per text line plus 8; rows of two lines are 30 points high.
    return sheetTable(p_, y, spokenTexts(layout_.headers()), rows, layout_.rowLines() * 11 + 8);
}

void Sheet::firstPage()
{
    sheetHeading(p_, spokenText(layout_.title(name_)), spokenText(SheetLayout::nameAndDate()));
    double y = kSheetMargin + 24;
    // The explanation's sentences are joined with spaces into one paragraph before
    // printedExplanation prepares it.
    const std::string explanation = joined(layout_.explanation(), QStringLiteral(" ")).toStdString();
    y = sheetParagraph(p_, y, QString::fromStdString(printedExplanation(explanation)), sheetFont(9)) + 10;
    y = levels(y);
    y = drawingSheet(y, layout_.drawingHeight());
    // Each paragraph returns its bottom edge, so the small gaps added here set the spacing between
    // blocks.
    y = paragraph(y, layout_.tableIntro(), sheetFont(9, true)) + 4;
    y = table(y, false);
    // The dimension task is optional; when it is left out nothing takes its place.
    if (const std::optional<CoreText> task = layout_.dimensionTask())
        paragraph(y, *task, sheetFont(9, true));
    sheetFooter(p_, spokenText(layout_.footer(name_)));
}

// The drawing the pupil was asked for, framed as the piece was marked.
void Sheet::answer(double y)
{
    paragraph(y, layout_.answerCaption(), sheetFont(10, true));
    // A fixed 190 by 190 box 16 points under the caption, which is about one line of the 10-point
    // bold font.
    const PageRect frame{kSheetMargin, y + 16, 190, 190};
    f_.drawSheetAnswer(page_, r_.to, layout_.next(), r_.grid, frame);
    // The mark pen, used when only a piece was shown, ties the answer to the piece outlined on the
    // first page.
    page_.rect(frame, layout_.whole() ? kSheetFramePen : kSheetMarkPen);
}

void Sheet::solutionsPage()
{
    sheetHeading(p_, spokenText(layout_.solutionsTitle(name_)));
    double y = kSheetMargin + 28;
    y = paragraph(y, layout_.solutionsIntro(), sheetFont(9)) + 6;
    y = table(y, true) + 6;
    // The worked dimension's steps are separated by blank lines.
    y = sheetParagraph(p_, y, joined(layout_.dimensionWorked(), QStringLiteral("\n\n")), sheetFont(9.5)) + 12;
    answer(y);
}

}  // namespace

std::optional<WorksheetGrid> worksheetGrid(const QString& name)
{
    // Any other name, including an empty one, gives no grid.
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
    const QString title =
        spokenText(SheetLayout::documentTitle(wordsPart(fractalName(*request.fractal).toStdString())));
    // The lambda always reports success, so the PDF comes out empty only when sheetPdf cannot
    // start its painter.
    return sheetPdf(title, [&](QPdfWriter& pdf, QPainter& painter) {
        Sheet sheet(painter, request);
        sheet.firstPage();
        if (request.solutions) {
            // The solutions go on their own page, drawn by the same Sheet and so from the same
            // layout.
            pdf.newPage();
            sheet.solutionsPage();
        }
        return true;
    });
}

// Made in memory and written whole, like every file the program writes: the
// PDF writer would otherwise say nothing of a disk that fills up half way.
QString writeWorksheet(const WorksheetRequest& request, const QString& path)
{
    return saveFile(worksheetPdf(request), path, SavedFile::Worksheet);
}

}  // namespace trevanos
