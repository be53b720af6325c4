/*
 * Draws a printable worksheet for a pupil's generator. The first page has the replacement rule,
 * the generator and the chosen levels in boxes, squared or isometric paper on which to draw the
 * next level (or one enlarged piece of it when that level has too many strokes), a table to
 * complete and the dimension to work out; a second page with the solutions follows when asked.
 * GeneratorSheet is built once per request. Its constructor works out the numbers, the level to
 * draw, whether it is drawn whole, one scale for all shown levels and the piece, and both pages
 * read that state. The layout steps take a y on the page and return the y below what they drew, so
 * each page is laid out top to bottom. generatorPiece picks the piece, and pieceReplaced lays the
 * generator on it for the solution.
 */
#include "export/generator_worksheet.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/translatable.h"
#include "export/generator_words.h"
#include "export/measure_words.h"
#include "language/spoken_numbers.h"
#include "export/worksheet_parts.h"
#include "generator/generator_curve.h"
#include "generator/generator_dimension.h"
#include "generator/generator_numbers.h"

namespace trevanos {

namespace {

constexpr double kGap = 10;       // between the boxes
constexpr int kPieceCells = 12;   // about as long as a piece on the paper is drawn
const QColor kPen(255, 0, 0);
const QColor kMarkBlue(kSheetMark);
const QColor kFrame(150, 150, 150);

// Walks the curve afresh on each call, so nothing is cached: the constructor, boxes, drawPiece and
// answer each walk their level again. The lines are in the initiator's coordinates, with y up.
std::vector<QLineF> levelStrokes(const Generator& g, int nivel)
{
    std::vector<QLineF> strokes;
    Curve(g).walk(nivel, [&](Point a, Point b) { strokes.emplace_back(a.x, a.y, b.x, b.y); });
    return strokes;
}

// A square of the initiator's coordinates (y up) shown in a frame of the page.
struct View {
    // The point of the initiator's coordinates that is drawn at the frame's centre.
    QPointF centre;
    // How many initiator units span the frame's width. scale() divides the frame's width by it: a
    // frame 170 points wide with side 2 draws 85 points per unit.
    double side = 1;
    QRectF frame;
    double scale() const { return frame.width() / side; }
    // Flips y, because the page's y grows downward. For example, with centre (0,0), scale 10 and
    // the frame centred at (100,100), the point (1,2) lands at (110,80).
    QPointF at(QPointF p) const
    {
        return frame.center() + QPointF(p.x() - centre.x(), centre.y() - p.y()) * scale();
    }
};

// The square's side is the larger of the bounds' width and height plus 8%. For example, bounds 3
// by 1 give a side of 3.24. The 1e-9 floor keeps bounds that are a single point from giving side 0
// and an infinite scale. Only the frame's width enters the scale, so the frames passed in are
// square.
View around(const QRectF& bounds, const QRectF& frame)
{
    const double side = std::max({bounds.width(), bounds.height(), 1e-9}) * 1.08;
    return {bounds.center(), side, frame};
}

// Starts from a null rectangle, which united replaces with the first box. Each segment's box is
// widened by 1e-12 on every side, so even a segment of zero length gives a rectangle with a size.
QRectF boundsOf(const std::vector<QLineF>& strokes)
{
    QRectF b;
    for (const QLineF& l : strokes)
        b = b.united(QRectF(l.p1(), l.p2()).normalized().adjusted(-1e-12, -1e-12, 1e-12, 1e-12));
    return b;
}

// The clip keeps the strokes inside the frame. save and restore keep the clip and pen from
// reaching later drawing.
void drawStrokes(QPainter& p, const View& v, const std::vector<QLineF>& strokes, const QPen& pen)
{
    p.save();
    p.setClipRect(v.frame);
    p.setPen(pen);
    for (const QLineF& l : strokes)
        p.drawLine(v.at(l.p1()), v.at(l.p2()));
    p.restore();
}

// Grey for Keep, orange for Mirror and blue for Replace, the colours that firstPage's sentences
// name when it explains the marks.
QColor markColour(Mark m)
{
    switch (m) {
    case Mark::Keep:
        return {120, 120, 120};
    case Mark::Mirror:
        return {220, 110, 0};
    case Mark::Replace:
        break;
    }
    return {0, 70, 190};
}

// "ℓ/3", or the decimal where the length has no exact form.
QString exactText(const std::optional<ExactValue>& exact, double value, const QString& unit)
{
    // With no exact form the value gets four decimals, followed by the unit: for example 0.3333
    // with ℓ gives "0,3333·ℓ".
    if (exact)
        return QString::fromStdString(withSideSymbol(exact->text()));
    return spokenNumber(value, 4) + QStringLiteral("·") + unit;
}

// Lays out one request's pages on the painter. It keeps references to the painter and the request,
// so both must outlive it. firstPage comes first; solutionsPage reuses the same computed state.
class GeneratorSheet {
public:
    GeneratorSheet(QPainter& p, const WorksheetRequest& r);
    void firstPage();
    void solutionsPage();

private:
    double paragraph(double y, const QString& s, const QFont& f);
    // The generator's box and one for each level, side by side.
    double boxSide() const
    {
        // One box for the generator plus one per level. For example, levels 1 to 3 give 4 boxes,
        // each (kSheetWidth − 30)/4 wide but at most 170 points.
        const int count = r_.to - r_.from + 2;
        return std::min((kSheetWidth - kGap * (count - 1)) / count, 170.0);
    }
    double boxes(double y);
    void drawGenerator(const QRectF& frame);
    double drawingSheet(double y, double height);
    void drawPiece(const QRectF& area);
    double table(double y, bool filled);
    QStringList rowCells(int nivel, int decimals) const;
    QString measured(double multiple, bool area, int decimals) const;
    QString sideMeaning() const;
    // Whether the table writes areas in A₁, the triangle's, which the page then defines.
    bool inA1() const
    {
        return std::any_of(numbers_.levels.begin(), numbers_.levels.end(), [](const GeneratorLevel& l) {
            return l.exactArea && std::any_of(l.exactArea->terms.begin(), l.exactArea->terms.end(),
                                               [](const Term& t) { return t.unit == Unit::A1; });
        });
    }
    double answer(double y);

    QPainter& p_;
    const WorksheetRequest& r_;
    const Generator& g_;
    GeneratorNumbers numbers_;
    // The level the pupil draws: one past r_.to, but no higher than highestLevel allows.
    int next_;
    // True when next_ has at most kMostDrawnWhole strokes and is drawn whole; otherwise the pupil
    // continues a single piece.
    bool whole_;
    QRectF shown_;       // the levels' bounds, one scale for all of them
    // Centimetres that one initiator unit measures in the level boxes. The table's centimetre
    // values and the page's sentences about ℓ use it.
    double cmPerUnit_ = 1;
    GeneratorPiece piece_;
    QRectF pieceWindow_;  // a square around the piece, in the initiator's coordinates
};

// The members are set up in declaration order. whole_ reads next_, and numbers_ reads g_, both
// declared earlier; reordering those fields would make them read unset values.
GeneratorSheet::GeneratorSheet(QPainter& p, const WorksheetRequest& r)
    : p_(p), r_(r), g_(*r.generator), numbers_(generatorNumbers(g_)),
      next_(std::min(r.to + 1, highestLevel(g_))), whole_(strokesAt(g_, next_) <= kMostDrawnWhole)
{
    // The union of all shown levels' bounds, so every level box uses one scale and the levels can
    // be compared by size.
    for (int n = r_.from; n <= r_.to; ++n)
        shown_ = shown_.united(boundsOf(levelStrokes(g_, n)));
    // around with a unit frame gives the view's side in units. The box's points divided by that
    // side are points per unit, and kCmPerPoint turns them into centimetres. For example, a box of
    // 170 with a side of 1.08 gives about 157 points per unit.
    cmPerUnit_ = boxSide() / around(shown_, QRectF(0, 0, 1, 1)).side * kCmPerPoint;
    // The piece comes from the last shown level. Its window is a square 1.3 times its length,
    // centred on it. The window marks the piece in the last box and frames the answer on the
    // solutions page.
    if (!whole_) {
        piece_ = generatorPiece(g_, r_.to, r_.grid);
        const double side = piece_.segment.length() * 1.3;
        pieceWindow_ = QRectF(piece_.segment.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    }
}

double GeneratorSheet::paragraph(double y, const QString& s, const QFont& f) { return sheetParagraph(p_, y, s, f); }

// The generator on its lattice, each segment in its mark's colour, as the
// editor shows it.
void GeneratorSheet::drawGenerator(const QRectF& frame)
{
    const std::vector<Point> points = g_.points();
    // Starting from the unit segment from (0,0) to (1,0) keeps the generator's ends inside the
    // view. Each point then adds a tiny rectangle.
    QRectF bounds(QPointF(0, 0), QPointF(1, 0));
    for (const Point& pt : points)
        bounds = bounds.united(QRectF(pt.x, pt.y, 1e-9, 1e-9));
    const View v = around(bounds, frame);
    p_.save();
    p_.setClipRect(frame);
    const int d = g_.lattice.divisions;
    // Lattice dots are drawn only for a lattice that is not free, with divisions, and whose dots
    // would lie more than 3 points apart (scale/d is points per lattice step).
    if (g_.lattice.kind != LatticeKind::Free && d > 0 && v.scale() / d > 3) {
        p_.setPen(QPen(QColor(140, 140, 140), 2.0, Qt::SolidLine, Qt::RoundCap));
        const bool triangular = g_.lattice.kind == LatticeKind::Triangular;
        // Rows of a triangular lattice lie √3/2 of a step apart; square lattice rows lie one step
        // apart.
        const double rowStep = triangular ? std::sqrt(3.0) / 2 / d : 1.0 / d;
        // Enough rows and columns are drawn to cover half the view's side around the middle row.
        // The columns are widened by the row count because triangular rows shift half a step per
        // row.
        const int rows = static_cast<int>(std::ceil(v.side / 2 / rowStep)) + 1;
        const int columns = static_cast<int>(std::ceil(v.side / 2 * d)) + rows + 1;
        const int middle = static_cast<int>(std::lround(v.centre.y() / rowStep));
        for (int j = middle - rows; j <= middle + rows; ++j)
            for (int i = -columns; i <= columns + d; ++i)
                p_.drawPoint(v.at(QPointF((i + (triangular ? j / 2.0 : 0.0)) / d, j * rowStep)));
    }
    // Segment i runs from point i to point i+1 and takes marks[i]'s colour, so marks needs an
    // entry for every segment.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        p_.setPen(QPen(markColour(g_.marks[i]), 1.6, Qt::SolidLine, Qt::RoundCap));
        p_.drawLine(v.at(QPointF(points[i].x, points[i].y)), v.at(QPointF(points[i + 1].x, points[i + 1].y)));
    }
    p_.restore();
}

// The generator and the levels side by side in boxes of one size, the levels
// at one scale; the piece to continue framed in the last.
double GeneratorSheet::boxes(double y)
{
    const int count = r_.to - r_.from + 2;
    const double box = boxSide();
    const double gap = kGap;
    // Centres the row of boxes across the sheet's width.
    const double x0 = kSheetMargin + (kSheetWidth - (box * count + gap * (count - 1))) / 2;
    const auto label = [&](const QRectF& frame, const QString& text) {
        p_.setPen(QPen(kFrame, 0.5));
        p_.drawRect(frame);
        p_.setFont(sheetFont(10, true));
        p_.setPen(Qt::black);
        // The caption goes in a 14-point strip under the box.
        p_.drawText(QRectF(frame.left(), frame.bottom() + 2, box, 14), Qt::AlignHCenter, text);
    };
    const QRectF first(x0, y, box, box);
    drawGenerator(first);
    label(first, QCoreApplication::translate("HojaDelGenerador", "Generador"));
    for (int n = r_.from; n <= r_.to; ++n) {
        const QRectF frame(x0 + (n - r_.from + 1) * (box + gap), y, box, box);
        // Each level is fitted to shown_, not to its own bounds, so all levels share one scale.
        // The generator box is fitted on its own.
        const View v = around(shown_, frame);
        drawStrokes(p_, v, levelStrokes(g_, n), QPen(kPen, 0.8, Qt::SolidLine, Qt::RoundCap));
        // In the last level's box, a blue square marks the piece the pupil continues. bottomLeft
        // and topRight are mapped because the view flips y. The square is widened by 1.5 points so
        // it does not cover the strokes.
        if (!whole_ && n == r_.to) {
            p_.setPen(QPen(kMarkBlue, 1.2));
            p_.drawRect(QRectF(v.at(pieceWindow_.bottomLeft()), v.at(pieceWindow_.topRight())).adjusted(-1.5, -1.5, 1.5, 1.5));
        }
        label(frame, QCoreApplication::translate("HojaDeTrabajo", "Nivel %1").arg(n));
    }
    // The 18 points leave room for the captions under the boxes.
    return y + box + 18;
}

// The piece enlarged on the paper, its ends on grid points and as many whole
// cells long as the generator's lattice has steps, so that the generator's
// points fall on the paper's too; the rest of the level faint around it.
void GeneratorSheet::drawPiece(const QRectF& area)
{
    // Lattice steps per unit, or 12 for a free lattice.
    const int steps = g_.lattice.kind == LatticeKind::Free ? kPieceCells : g_.lattice.divisions;
    // The number of whole cells that fit in 60% of the paper's height.
    const int fits = static_cast<int>(area.height() * 0.6 / kCellSide);
    // When the steps fit, the piece is the largest multiple of steps that is no more than min(12,
    // fits), and at least one multiple; otherwise it is as many cells as fit. For example, steps 3
    // and fits 20 give 12 cells; steps 5 and fits 8 give 5; steps 30 and fits 20 give 20.
    const int cells = steps <= fits ? steps * std::max(1, std::min(kPieceCells, fits) / steps) : fits;
    const QLineF& seg = piece_.segment;
    const double scale = cells * kCellSide / seg.length();  // points per unit
    // A turned piece is rotated onto the x-axis. rotated turns a vector counterclockwise by this
    // angle, and onPage flips y and scales to points.
    const double turn = piece_.turned ? -std::atan2(seg.dy(), seg.dx()) : 0.0;
    const auto rotated = [&](QPointF d) {
        return QPointF(d.x() * std::cos(turn) - d.y() * std::sin(turn), d.x() * std::sin(turn) + d.y() * std::cos(turn));
    };
    const auto onPage = [&](QPointF d) { return QPointF(d.x(), -d.y()) * scale; };
    const QPointF half = onPage(rotated(seg.p2() - seg.p1())) / 2;
    // The piece's start is snapped to the grid point nearest to where it would leave the piece
    // centred in the area, so the piece begins on a point of the paper.
    const QPointF anchor = nearestGridPoint(area, r_.grid, PaperTurn::Lying, area.center() - half);
    const auto place = [&](QPointF p) { return anchor + onPage(rotated(p - seg.p1())); };
    p_.save();
    p_.setClipRect(area);
    // The rest of the level is drawn at 30% opacity around the piece. Lines whose widened boxes
    // miss the area are skipped.
    p_.setOpacity(0.3);
    p_.setPen(QPen(kPen, 1.2, Qt::SolidLine, Qt::RoundCap));
    const QRectF seen = area.adjusted(-1, -1, 1, 1);
    for (const QLineF& l : levelStrokes(g_, r_.to)) {
        const QLineF placed(place(l.p1()), place(l.p2()));
        if (seen.intersects(QRectF(placed.p1(), placed.p2()).normalized().adjusted(-1, -1, 1, 1)))
            p_.drawLine(placed);
    }
    p_.setOpacity(1);
    p_.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(place(seg.p1()), place(seg.p2()));
    // 1.3 times the piece's length, the same ratio as pieceWindow_, so this square matches the one
    // marked in the last level's box.
    const double side = cells * kCellSide * 1.3;
    p_.setPen(QPen(kMarkBlue, 1.2));
    p_.drawRect(QRectF((place(seg.p1()) + place(seg.p2())) / 2 - QPointF(side / 2, side / 2), QSizeF(side, side)));
    p_.restore();
}

double GeneratorSheet::drawingSheet(double y, double height)
{
    // When the piece is turned, a sentence is added that tells the pupil so.
    QString task = drawingTask(next_, r_.to, whole_);
    if (!whole_ && piece_.turned)
        //: After the task: the piece on the paper is turned from where it lies in the level.
        task += QLatin1Char(' ') +
                QCoreApplication::translate("HojaDelGenerador", "La pieza está girada para que quede sobre las líneas del papel.");
    const double top = paragraph(y, task, sheetFont(10, true)) + 6;
    // The paper fills whole cells from below the task down to y + height.
    const QRectF area = wholeCells(r_.grid, PaperTurn::Lying, kSheetMargin, top, kSheetWidth, y + height - top);
    drawPaper(p_, area, r_.grid, PaperTurn::Lying);
    if (!whole_)
        drawPiece(area);
    p_.setPen(QPen(kFrame, 0.5));
    p_.drawRect(area);
    return area.bottom() + 12;
}

// A multiple of ℓ (or ℓ²) and what it measures on the page: "0,3333·ℓ ≈ 1,05 cm"
// for the teacher, "0,33·ℓ ≈ 1,05 cm" beside what a pupil measures.
QString GeneratorSheet::measured(double multiple, bool area, int decimals) const
{
    // An area is scaled by the square of cmPerUnit_. For example, 0.3333 ℓ with cmPerUnit_ = 3.15
    // gives 1.05 cm.
    const double cm = multiple * (area ? cmPerUnit_ * cmPerUnit_ : cmPerUnit_);
    return area ? QCoreApplication::translate("HojaDeTrabajo", "%1·%2 ≈ %3 cm²").arg(spokenNumber(multiple, decimals), QStringLiteral("ℓ²"), spokenNumber(cm, 2))
                : QCoreApplication::translate("HojaDeTrabajo", "%1·%2 ≈ %3 cm").arg(spokenNumber(multiple, decimals), QStringLiteral("ℓ"), spokenNumber(cm, 2));
}

QStringList GeneratorSheet::rowCells(int nivel, int decimals) const
{
    // numbers_.levels is indexed from level 1, so level nivel is entry nivel − 1.
    const GeneratorLevel& l = numbers_.levels[static_cast<std::size_t>(nivel - 1)];
    const QString side = QStringLiteral("ℓ");
    QStringList cells{QString::number(nivel), spokenNumber(static_cast<double>(l.pieces), 0)};
    // With a single piece length the cell holds its exact form and its measure on the page. With
    // several lengths only their exact forms are listed, one per line.
    if (l.lengths.size() == 1) {
        const PieceLength& p = l.lengths.front();
        cells << exactText(p.exact, p.length, side) + QLatin1Char('\n') + measured(p.length, false, decimals);
    } else {
        QStringList lengths;
        for (const PieceLength& p : l.lengths)
            lengths << exactText(p.exact, p.length, side);
        cells << lengths.join(QLatin1Char('\n'));
    }
    cells << exactText(l.exactTotal, l.total, side) + QLatin1Char('\n') + measured(l.total, false, decimals);
    // Area is a column only for a closed initiator. A level without an area gets an empty cell, so
    // every row keeps the same number of cells.
    if (closed(g_.initiator))
        cells << (l.area ? exactText(l.exactArea, *l.area, QStringLiteral("ℓ²")) + QLatin1Char('\n') + measured(*l.area, true, decimals)
                         : QString());
    return cells;
}

// The pupils' table: the first row given, the others to fill; or all filled.
double GeneratorSheet::table(double y, bool filled)
{
    QStringList headers{QCoreApplication::translate("HojaDeTrabajo", "Nivel"), QCoreApplication::translate("HojaDeTrabajo", "Piezas"), QCoreApplication::translate("HojaDeTrabajo", "Longitud de cada pieza"),
                        QCoreApplication::translate("HojaDeTrabajo", "Longitud total")};
    if (closed(g_.initiator))
        headers << QCoreApplication::translate("HojaDeTrabajo", "Área");
    // Each row is at least two text lines high (exact form and measure), and as many as the most
    // piece lengths of any row. The row height is lines·11 + 8 points.
    std::size_t lines = 2;
    std::vector<QStringList> rows;
    for (int n = r_.from; n <= next_; ++n) {
        // The rows run up to next_, so the level to draw gets a row too. The filled table uses 4
        // decimals and the pupil's first row 2; the pupil's other rows hold only the level number.
        rows.push_back(filled || n == r_.from ? rowCells(n, filled ? 4 : 2) : QStringList{QString::number(n)});
        lines = std::max(lines, numbers_.levels[static_cast<std::size_t>(n - 1)].lengths.size());
    }
    return sheetTable(p_, y, headers, rows, static_cast<double>(lines) * 11 + 8);
}

// The words for what ℓ stands for: the side of the triangle or square, or, for a segment, the
// distance between its ends. QT_TRANSLATE_NOOP marks each string for translation, and measureWords
// translates it.
QString GeneratorSheet::sideMeaning() const
{
    switch (g_.initiator) {
    case Initiator::Triangle:
        return measureWords(QT_TRANSLATE_NOOP("Medidas", "el lado del triángulo"));
    case Initiator::Square:
        return measureWords(QT_TRANSLATE_NOOP("Medidas", "el lado del cuadrado"));
    case Initiator::Segment:
        break;
    }
    return measureWords(QT_TRANSLATE_NOOP("Medidas", "la distancia entre los extremos"));
}

// Lays out the first page in this order: heading, rule, boxes, a paper area of 230 points, the
// table's instructions, the table and, when the dimension has a value, its question. Each step
// starts at the y the previous one returned.
void GeneratorSheet::firstPage()
{
    sheetHeading(p_, generatorName(g_));
    double y = kSheetMargin + 24;
    QString rule;
    switch (g_.initiator) {
    case Initiator::Segment:
        rule = QCoreApplication::translate("HojaDelGenerador",
                                           "El nivel 1 es un segmento de longitud ℓ. Para pasar de un nivel al siguiente, "
                                           "cada segmento se cambia por una copia del generador, reducida y girada para "
                                           "que sus extremos coincidan con los del segmento.");
        break;
    case Initiator::Triangle:
        rule = QCoreApplication::translate("HojaDelGenerador",
                                           "El nivel 1 es un triángulo equilátero de lado ℓ. Para pasar de un nivel al "
                                           "siguiente, cada segmento se cambia por una copia del generador, reducida y "
                                           "girada para que sus extremos coincidan con los del segmento.");
        break;
    case Initiator::Square:
        rule = QCoreApplication::translate("HojaDelGenerador",
                                           "El nivel 1 es un cuadrado de lado ℓ. Para pasar de un nivel al siguiente, "
                                           "cada segmento se cambia por una copia del generador, reducida y girada para "
                                           "que sus extremos coincidan con los del segmento.");
        break;
    }
    const auto marked = [&](Mark m) { return std::find(g_.marks.begin(), g_.marks.end(), m) != g_.marks.end(); };
    // A sentence is added for each kind of special mark the generator uses.
    if (marked(Mark::Keep))
        rule += QLatin1Char(' ') + QCoreApplication::translate("HojaDelGenerador",
                                                               "Los segmentos grises del generador no se cambian: se quedan como están.");
    if (marked(Mark::Mirror))
        rule += QLatin1Char(' ') + QCoreApplication::translate("HojaDelGenerador",
                                                               "Los segmentos naranjas se cambian por la copia reflejada del generador.");
    y = paragraph(y, rule, sheetFont(9)) + 10;
    y = boxes(y);
    y = drawingSheet(y, 230);
    y = paragraph(y,
                  (inA1() ? QCoreApplication::translate("HojaDeTrabajo", "Completa la tabla. ℓ es %1 y mide %2 cm en los dibujos de arriba; "
                                       "A₁ = √3·ℓ²/4 es el área del triángulo del nivel 1. La primera fila está hecha.")
                          : QCoreApplication::translate("HojaDeTrabajo", "Completa la tabla. ℓ es %1 y mide %2 cm en los dibujos de arriba. "
                                       "La primera fila está hecha."))
                      .arg(sideMeaning(), spokenNumber(cmPerUnit_, 1)),
                  sheetFont(9, true)) + 4;
    y = table(y, false);
    const GeneratorDimension& d = numbers_.dimension;
    // With one ratio the pupil computes log N / log s from similarityOf's N and s; with several,
    // the pupil solves the equation that spokenFormula writes.
    if (d.value) {
        const Similarity s = similarityOf(d);
        paragraph(y,
                  d.oneRatio
                      //: %1 is N, how many segments are replaced, %2 is s, what each one's length is divided by.
                      ? QCoreApplication::translate("HojaDelGenerador",
                                                    "Dimensión: el generador tiene N = %1 segmentos que se cambian, cada "
                                                    "uno con la longitud del segmento al que sustituye dividida entre s = %2. "
                                                    "Calcula D = log N / log s ≈ ____________")
                            .arg(s.n)
                            .arg(QString::fromStdString(s.sText))
                      //: %1 is the equation, "2·(1/3)ᴰ + (1/2)ᴰ = 1".
                      : QCoreApplication::translate("HojaDelGenerador",
                                                    "Dimensión: los segmentos que se cambian no son todos igual de "
                                                    "pequeños. Halla el número D que cumple %1: D ≈ ____________")
                            .arg(spokenFormula(d.equation)),
                  sheetFont(9, true));
    }
    sheetFooter(p_, generatorName(g_));
}

// The drawing the pupil was asked for: the next level whole, or what the
// piece becomes, the piece faint under it.
double GeneratorSheet::answer(double y)
{
    paragraph(y, QCoreApplication::translate("HojaDeTrabajo", "El dibujo del nivel %1:").arg(next_), sheetFont(10, true));
    // A square frame of 190 points under the caption.
    const QRectF frame(kSheetMargin, y + 16, 190, 190);
    const QPen pen(kPen, 1.2, Qt::SolidLine, Qt::RoundCap);
    if (whole_) {
        const std::vector<QLineF> strokes = levelStrokes(g_, next_);
        // The whole level is fitted to its own bounds, not to shown_.
        drawStrokes(p_, around(boundsOf(strokes), frame), strokes, pen);
    } else {
        // Turned as the pupil drew it where the sheet turned the piece.
        const QPointF c = pieceWindow_.center();
        // The same turn that drawPiece applies, made about the window's centre, so the answer is
        // oriented as the pupil drew it.
        const double angle = piece_.turned ? std::atan2(piece_.segment.dy(), piece_.segment.dx()) : 0.0;
        const QTransform turn = QTransform().translate(c.x(), c.y()).rotateRadians(-angle).translate(-c.x(), -c.y());
        std::vector<QLineF> replaced = pieceReplaced(g_, piece_);
        for (QLineF& l : replaced)
            l = turn.map(l);
        // The view is centred on the piece's window with its side, so the answer matches the
        // marked square's scale.
        const View v{c, pieceWindow_.width(), frame};
        // The piece itself, faint (alpha 70), under what replaces it.
        drawStrokes(p_, v, {turn.map(piece_.segment)}, QPen(QColor(0, 0, 0, 70), 1.6));
        drawStrokes(p_, v, replaced, pen);
    }
    // A blue frame for a piece, matching the blue squares that mark it; a grey frame for a whole
    // level.
    p_.setPen(whole_ ? QPen(kFrame, 0.5) : QPen(kMarkBlue, 1.2));
    p_.drawRect(frame);
    return frame.bottom() + 8;
}

// Lays out the filled table, the dimension's working, the overlap's sentence when an overlap is
// found, and then the drawing the pupil was asked for.
void GeneratorSheet::solutionsPage()
{
    solutionsHeading(p_, generatorName(g_));
    double y = kSheetMargin + 28;
    y = paragraph(y,
                  (inA1() ? QCoreApplication::translate("HojaDeTrabajo", "Cada casilla da el valor exacto y, debajo, el decimal en múltiplos de ℓ "
                                       "y en centímetros como están dibujados los niveles (ℓ = %1 cm); "
                                       "A₁ = √3·ℓ²/4 es el área del triángulo del nivel 1.")
                          : QCoreApplication::translate("HojaDeTrabajo", "Cada casilla da el valor exacto y, debajo, el decimal en múltiplos de ℓ "
                                       "y en centímetros como están dibujados los niveles (ℓ = %1 cm)."))
                      .arg(spokenNumber(cmPerUnit_, 1)),
                  sheetFont(9)) + 6;
    y = table(y, true) + 6;
    QString work = dimensionLine(numbers_.dimension);
    if (numbers_.overlap.found())
        work += QStringLiteral("\n\n") + generatorWords(numbers_.overlap.wording());
    y = paragraph(y, work, sheetFont(9.5)) + 12;
    answer(y);
}

}  // namespace

WorksheetGrid generatorGrid(const Generator& g)
{
    // A triangular lattice gets isometric paper; square and free lattices get squared paper.
    return g.lattice.kind == LatticeKind::Triangular ? WorksheetGrid::Isometric : WorksheetGrid::Squares;
}

GeneratorPiece generatorPiece(const Generator& g, int nivel, WorksheetGrid grid)
{
    // The directions of the paper's lines: every quarter turn on squared
    // paper, every sixth of a turn on isometric paper lying down.
    const double step = grid == WorksheetGrid::Isometric ? std::numbers::pi / 3 : std::numbers::pi / 2;
    std::optional<GeneratorPiece> along;
    std::optional<GeneratorPiece> any;
    // The piece a pupil continues must be one the next level replaces.
    Curve(g).walkMarked(nivel, [&](Point a, Point b, Mark mark) {
        // Once a piece along the paper's lines is found, the rest of the walk chooses nothing
        // more, so the first such segment wins.
        if (along || mark == Mark::Keep)
            return;
        const GeneratorPiece piece{QLineF(a.x, a.y, b.x, b.y), mark, false};
        const double angle = std::atan2(b.y - a.y, b.x - a.x);
        if (std::abs(angle - std::round(angle / step) * step) < 1e-6)
            along = piece;
        else if (!any)
            any = GeneratorPiece{piece.segment, mark, true};
    });
    // Preference order: the first replaced segment along the paper's lines, else the first
    // replaced segment, marked as turned. If every segment is Keep, the initiator's first side is
    // used, with Keep and unturned.
    if (along)
        return *along;
    if (any)
        return *any;
    const std::vector<Point> corners = initiatorPoints(g.initiator);
    return {QLineF(corners[0].x, corners[0].y, corners[1].x, corners[1].y), Mark::Keep, false};
}

std::vector<QLineF> pieceReplaced(const Generator& g, const GeneratorPiece& piece)
{
    // A Keep piece stays as it is at the next level.
    if (piece.mark == Mark::Keep)
        return {piece.segment};
    // Each generator point (x, y) is placed by the similarity that maps the unit segment onto the
    // piece: a + x·(dx, dy) + y·(−dy, dx), with y negated for Mirror. For example, on the segment
    // from (0,0) to (3,0), the point (0.5, 0.3) goes to (1.5, 0.9), or to (1.5, −0.9) when
    // mirrored.
    const QPointF a = piece.segment.p1();
    const double dx = piece.segment.dx();
    const double dy = piece.segment.dy();
    const double flip = piece.mark == Mark::Mirror ? -1.0 : 1.0;
    std::vector<QLineF> lines;
    QPointF from = a;
    const std::vector<Point> points = g.points();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point& p = points[i];
        // The last point is set to the piece's end exactly, so no rounding gap opens where the
        // next piece starts.
        const QPointF to = i + 1 == points.size() ? piece.segment.p2()
                                                   : a + QPointF(dx * p.x - dy * flip * p.y, dy * p.x + dx * flip * p.y);
        lines.emplace_back(from, to);
        from = to;
    }
    return lines;
}

// The limit is 50,000 strokes.
int highestSheetLevel(const Generator& g) { return highestLevel(g, 50'000); }

void drawGeneratorSheet(QPainter& painter, QPagedPaintDevice& pdf, const WorksheetRequest& request)
{
    GeneratorSheet sheet(painter, request);
    sheet.firstPage();
    // The first page is always drawn; the solutions go on a new page only when the request asks
    // for them.
    if (request.solutions) {
        pdf.newPage();
        sheet.solutionsPage();
    }
}

}  // namespace trevanos
