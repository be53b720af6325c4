// What a pupil's generator's worksheet shows: the rule that makes its levels,
// the generator on its lattice, its levels, a replaced segment enlarged on the
// paper, and the numbers the editor works out.
#include <algorithm>
#include <cmath>

#include "canvas/translatable.h"
#include "fractal/generator_fractal.h"
#include "fractal/generator_piece.h"
#include "fractal/table_notes.h"
#include "generator/generator_curve.h"
#include "measure/figure_model.h"

namespace trevanos {

namespace {

// The cells a piece spans on a free lattice, and the most cells aimed at on the others.
constexpr int kPieceCells = 12;  // about as long as a piece on the paper is drawn
// Pen of the square that marks the piece, both in the level's box and on the enlarged paper.
constexpr PagePen kMarkPen{kSheetMark, 1.2};

// Every stroke of the level in the initiator's coordinates (y up), in the order the walk produces
// them.
std::vector<PageLine> levelStrokes(const Generator& g, int nivel)
{
    std::vector<PageLine> strokes;
    Curve(g).walk(nivel, [&](Point a, Point b) { strokes.push_back({{a.x, a.y}, {b.x, b.y}}); });
    return strokes;
}

// An empty list gives a default PageRect.
PageRect boundsOf(const std::vector<PageLine>& strokes)
{
    PageRect b;
    for (const PageLine& l : strokes)
        b = b.united(l.bounds().adjusted(-1e-12, -1e-12, 1e-12, 1e-12));
    return b;
}

// A square of the initiator's coordinates (y up) shown in a frame of the page.
struct View {
    PagePoint centre;
    double side = 1;
    PageRect frame;
    // Page units per initiator unit, set by the frame's width alone.
    double scale() const { return frame.width() / side; }
    // The y difference is reversed because the page's y grows downward. With centre (0,0), side 2
    // and a 100-wide frame centred at (50,50), the point (1,1) maps to (100,0).
    PagePoint at(PagePoint p) const { return frame.center() + PagePoint{p.x - centre.x, centre.y - p.y} * scale(); }
};

View around(const PageRect& bounds, const PageRect& frame)
{
    // The square's side is the larger of the bounds' width and height plus an 8% margin, so 2 × 1
    // bounds give a side of 2.16. The 1e-9 floor keeps a bounds of a single point from a zero side
    // and an infinite scale.
    return {bounds.center(), std::max({bounds.width(), bounds.height(), 1e-9}) * 1.08, frame};
}

void drawStrokes(PageSurface& page, const View& v, const std::vector<PageLine>& strokes, const PagePen& pen)
{
    // Save and restore keep the clip from outlasting these strokes.
    page.save();
    page.clip(v.frame);
    for (const PageLine& l : strokes)
        page.line(v.at(l.p1), v.at(l.p2), pen);
    page.restore();
}

Rgb markColour(Mark m)
{
    // These colours must agree with the sentences of sheetExplanation, which call kept segments
    // grey and mirrored ones orange.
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

// A square around the piece, in the initiator's coordinates.
PageRect pieceWindow(const GeneratorPiece& piece)
{
    // The 1.3 here matches the square drawn around the enlarged piece in drawSheetPiece, so the
    // box marked in the level and the enlarged view frame the same region.
    return PageRect::squareAt(piece.segment.center(), piece.segment.length() * 1.3);
}

SheetValue sheetValue(const std::optional<ExactValue>& exact, double multiple, bool area)
{
    // Without an exact value only the decimal multiple is shown; the unit is ℓ² for areas, ℓ
    // otherwise.
    return {exact ? std::optional(withSideSymbol(exact->text())) : std::nullopt, multiple, area ? "ℓ²" : "ℓ", multiple, area};
}

}  // namespace

WorksheetGrid GeneratorFractal::sheetGrid() const
{
    // A triangular lattice's points fall on the isometric paper; a free
    // one's ends at least fall on the squares.
    return generator_.lattice.kind == LatticeKind::Triangular ? WorksheetGrid::Isometric : WorksheetGrid::Squares;
}

// Strokes at the level; compared with kMostDrawnWhole by drawnWhole.
long long GeneratorFractal::drawnPieces(int nivel) const { return strokesAt(generator_, nivel); }

std::vector<CoreText> GeneratorFractal::sheetExplanation() const
{
    const char* rule = nullptr;
    switch (generator_.initiator) {
    case Initiator::Segment:
        rule = QT_TRANSLATE_NOOP("HojaDelGenerador",
                                 "El nivel 1 es un segmento de longitud ℓ. Para pasar de un nivel al siguiente, "
                                 "cada segmento se cambia por una copia del generador, reducida y girada para "
                                 "que sus extremos coincidan con los del segmento.");
        break;
    case Initiator::Triangle:
        rule = QT_TRANSLATE_NOOP("HojaDelGenerador",
                                 "El nivel 1 es un triángulo equilátero de lado ℓ. Para pasar de un nivel al "
                                 "siguiente, cada segmento se cambia por una copia del generador, reducida y "
                                 "girada para que sus extremos coincidan con los del segmento.");
        break;
    case Initiator::Square:
        rule = QT_TRANSLATE_NOOP("HojaDelGenerador",
                                 "El nivel 1 es un cuadrado de lado ℓ. Para pasar de un nivel al siguiente, "
                                 "cada segmento se cambia por una copia del generador, reducida y girada para "
                                 "que sus extremos coincidan con los del segmento.");
        break;
    }
    // The rule is followed by a sentence for each kind of mark that the generator actually uses.
    std::vector<CoreText> words{translatable("HojaDelGenerador", rule)};
    const auto marked = [&](Mark m) { return std::find(generator_.marks.begin(), generator_.marks.end(), m) != generator_.marks.end(); };
    if (marked(Mark::Keep))
        words.push_back(translatable(
            "HojaDelGenerador", QT_TRANSLATE_NOOP("HojaDelGenerador", "Los segmentos grises del generador no se cambian: se quedan como están.")));
    if (marked(Mark::Mirror))
        words.push_back(translatable(
            "HojaDelGenerador", QT_TRANSLATE_NOOP("HojaDelGenerador", "Los segmentos naranjas se cambian por la copia reflejada del generador.")));
    return words;
}

std::optional<CoreText> GeneratorFractal::sheetLead() const
{
    return translatable("HojaDelGenerador", QT_TRANSLATE_NOOP("HojaDelGenerador", "Generador"));
}

// The generator on its lattice, each segment in its mark's colour, as the
// editor shows it.
void GeneratorFractal::drawSheetLead(PageSurface& page, const PageRect& frame) const
{
    const Generator& g = generator_;
    const std::vector<Point> points = g.points();
    // Starting from the segment (0,0)–(1,0) keeps the generator's ends in view; each point is
    // added as a tiny rect so it widens the bounds.
    PageRect bounds{0, 0, 1, 0};
    for (const Point& pt : points)
        bounds = bounds.united({pt.x, pt.y, 1e-9, 1e-9});
    const View v = around(bounds, frame);
    page.save();
    page.clip(frame);
    const int d = g.lattice.divisions;
    // Lattice dots are drawn only when neighbouring lattice points lie more than 3 page units
    // apart; closer, they would crowd the drawing.
    if (g.lattice.kind != LatticeKind::Free && d > 0 && v.scale() / d > 3) {
        const PagePen dots{{140, 140, 140}, 2.0, true};
        const bool triangular = g.lattice.kind == LatticeKind::Triangular;
        // On a triangular lattice rows are √3/2 of a step apart: with 4 divisions, about 0.217.
        const double rowStep = triangular ? std::sqrt(3.0) / 2 / d : 1.0 / d;
        // Rows reach half the view's side above and below the row nearest the view's centre.
        // Columns get `rows` extra because each triangular row is shifted half a step further; the
        // clip hides whatever overshoots.
        const int rows = static_cast<int>(std::ceil(v.side / 2 / rowStep)) + 1;
        const int columns = static_cast<int>(std::ceil(v.side / 2 * d)) + rows + 1;
        const int middle = static_cast<int>(std::lround(v.centre.y / rowStep));
        for (int j = middle - rows; j <= middle + rows; ++j)
            for (int i = -columns; i <= columns + d; ++i)
                page.dot(v.at({(i + (triangular ? j / 2.0 : 0.0)) / d, j * rowStep}), dots);
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        page.line(v.at({points[i].x, points[i].y}), v.at({points[i + 1].x, points[i + 1].y}), {markColour(g.marks[i]), 1.6, true});
    page.restore();
}

PageRect GeneratorFractal::sheetBounds(int nivel) const { return boundsOf(levelStrokes(generator_, nivel)); }

void GeneratorFractal::drawSheetLevel(PageSurface& page, int nivel, const PageRect& shown, const PageRect& frame) const
{
    // Every level's box uses the same shown square, which keeps all levels at one scale.
    drawStrokes(page, View{shown.center(), shown.width(), frame}, levelStrokes(generator_, nivel), {kRed, 0.8, true});
}

PageRect GeneratorFractal::sheetPieceInBox(int to, WorksheetGrid grid, const PageRect& shown, const PageRect& frame) const
{
    const PageRect w = pieceWindow(generatorPiece(generator_, to, grid));
    const View v{shown.center(), shown.width(), frame};
    // With y up, the window's bottom-left corner becomes the page's top-left.
    const PagePoint topLeft = v.at(w.bottomLeft());  // y up: the bottom is the top on the page
    const PagePoint bottomRight = v.at(w.topRight());
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

bool GeneratorFractal::sheetPieceTurned(int to, WorksheetGrid grid) const { return generatorPiece(generator_, to, grid).turned; }

// The piece enlarged on the paper, its ends on grid points and as many whole
// cells long as the generator's lattice has steps, so that the generator's
// points fall on the paper's too; the rest of the level faint around it.
void GeneratorFractal::drawSheetPiece(PageSurface& page, int to, WorksheetGrid grid, const PageRect& area) const
{
    const Generator& g = generator_;
    const GeneratorPiece piece = generatorPiece(g, to, grid);
    // On a lattice the piece spans a whole multiple of its divisions, so the generator's points
    // fall on the paper. With fits 20, 3 divisions give 12 cells and 5 divisions give 10.
    // Divisions above fits give fits cells, and the points no longer fall on the paper.
    const int steps = g.lattice.kind == LatticeKind::Free ? kPieceCells : g.lattice.divisions;
    const int fits = static_cast<int>(area.height() * 0.6 / kCellSide);
    const int cells = steps <= fits ? steps * std::max(1, std::min(kPieceCells, fits) / steps) : fits;
    const PageLine& seg = piece.segment;
    // Scale in points per unit: whatever the piece's length, it spans exactly `cells` cells.
    const double scale = cells * kCellSide / seg.length();  // points per unit
    // A turned piece is rotated by minus its angle so that it lies horizontal, along the paper's
    // lines.
    const double turn = piece.turned ? -std::atan2(seg.dy(), seg.dx()) : 0.0;
    const auto rotated = [&](PagePoint d) {
        return PagePoint{d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn)};
    };
    // Page y grows downward, so y is negated before scaling.
    const auto onPage = [&](PagePoint d) { return PagePoint{d.x, -d.y} * scale; };
    const PagePoint half = onPage(rotated(seg.p2 - seg.p1)) / 2;
    // gridPoint snaps the piece's start to a point of the paper. The piece runs a whole number of
    // cells along one of the paper's directions, so its other end lands on the paper too.
    const PagePoint anchor = page.gridPoint(area, area.center() - half);
    const auto place = [&](PagePoint p) { return anchor + onPage(rotated(p - seg.p1)); };
    page.save();
    page.clip(area);
    // Strokes whose bounds, grown by 1, miss the area grown by 1 are skipped rather than drawn
    // under the clip.
    const PageRect seen = area.adjusted(-1, -1, 1, 1);
    for (const PageLine& l : levelStrokes(g, to)) {
        const PageLine placed{place(l.p1), place(l.p2)};
        if (seen.intersects(placed.bounds().adjusted(-1, -1, 1, 1)))
            page.line(placed.p1, placed.p2, kSheetFaintPen);
    }
    // The piece goes over the faint level so that it stands out.
    page.line(place(seg.p1), place(seg.p2), {kBlack, 1.6, true});
    // The marked square is 1.3 times the piece's length, as in pieceWindow.
    const double side = cells * kCellSide * 1.3;
    page.rect(PageRect::squareAt((place(seg.p1) + place(seg.p2)) / 2, side), kMarkPen);
    page.restore();
}

// The next level whole, or what the piece becomes, the piece faint under it.
void GeneratorFractal::drawSheetAnswer(PageSurface& page, int to, int next, WorksheetGrid grid, const PageRect& frame) const
{
    const PagePen pen{kRed, 1.2, true};
    // A next level small enough to draw whole is framed by its own bounds, not by the scale the
    // levels share.
    if (drawnWhole(next)) {
        const std::vector<PageLine> strokes = levelStrokes(generator_, next);
        drawStrokes(page, around(boundsOf(strokes), frame), strokes, pen);
        return;
    }
    // Turned as the pupil drew it where the sheet turned the piece.
    const GeneratorPiece piece = generatorPiece(generator_, to, grid);
    const PageRect window = pieceWindow(piece);
    const PagePoint c = window.center();
    const double angle = piece.turned ? std::atan2(piece.segment.dy(), piece.segment.dx()) : 0.0;
    // This rotates by minus the piece's angle about the window's centre, the same turn
    // drawSheetPiece gave it, so the answer lies as the pupil drew it.
    const auto turn = [&](PagePoint p) {
        const PagePoint d = p - c;
        return c + PagePoint{d.x * std::cos(angle) + d.y * std::sin(angle), d.y * std::cos(angle) - d.x * std::sin(angle)};
    };
    std::vector<PageLine> replaced = pieceReplaced(generator_, piece);
    for (PageLine& l : replaced)
        l = {turn(l.p1), turn(l.p2)};
    const View v{c, window.width(), frame};
    // The piece is drawn first, so the red strokes of what it becomes cover it.
    drawStrokes(page, v, {{turn(piece.segment.p1), turn(piece.segment.p2)}}, {kBlack, 1.6, false, 70});
    drawStrokes(page, v, replaced, pen);
}

std::string GeneratorFractal::sheetSideMeaning() const
{
    switch (generator_.initiator) {
    case Initiator::Triangle:
        return QT_TRANSLATE_NOOP("Medidas", "el lado del triángulo");
    case Initiator::Square:
        return QT_TRANSLATE_NOOP("Medidas", "el lado del cuadrado");
    case Initiator::Segment:
        break;
    }
    // A segment initiator has no side, so ℓ is the distance between its ends.
    return QT_TRANSLATE_NOOP("Medidas", "la distancia entre los extremos");
}

bool GeneratorFractal::sheetInA1() const
{
    const std::vector<GeneratorLevel>& levels = numbers().levels;
    // True when any level's exact area has a term in the unit A₁.
    return std::any_of(levels.begin(), levels.end(), [](const GeneratorLevel& l) {
        return l.exactArea && std::any_of(l.exactArea->terms.begin(), l.exactArea->terms.end(),
                                           [](const Term& t) { return t.unit == Unit::A1; });
    });
}

CoreText GeneratorFractal::sheetPieceHeader() const
{
    return translatable("HojaDeTrabajo", QT_TRANSLATE_NOOP("HojaDeTrabajo", "Longitud de cada pieza"));
}

// Only a closed initiator encloses an area.
bool GeneratorFractal::sheetHasArea() const { return closed(generator_.initiator); }

SheetRow GeneratorFractal::sheetRow(int nivel) const
{
    // Level 1 is at index 0, so nivel must run from 1 to the number of levels worked out.
    const GeneratorLevel& l = numbers().levels[static_cast<std::size_t>(nivel - 1)];
    SheetRow row;
    row.nivel = nivel;
    row.pieces = static_cast<double>(l.pieces);
    // One value for each length of piece the level holds.
    for (const PieceLength& p : l.lengths)
        row.lengths.push_back(sheetValue(p.exact, p.length, false));
    row.total = sheetValue(l.exactTotal, l.total, false);
    // The area cell stays empty for a level with no area.
    if (l.area)
        row.area = sheetValue(l.exactArea, *l.area, true);
    return row;
}

std::optional<CoreText> GeneratorFractal::sheetDimensionTask() const
{
    const GeneratorDimension& d = numbers().dimension;
    // A generator with no dimension gets no task on the page.
    if (!d.value)
        return std::nullopt;
    // A single ratio is asked as log N / log s; otherwise the pupil solves the equation for D.
    if (d.oneRatio) {
        const Similarity s = similarityOf(d);
        //: %1 is N, how many segments are replaced, %2 is s, what each one's length is divided by.
        return translatable("HojaDelGenerador",
                                    QT_TRANSLATE_NOOP("HojaDelGenerador",
                                                      "Dimensión: el generador tiene N = %1 segmentos que se cambian, cada "
                                                      "uno con la longitud del segmento al que sustituye dividida entre s = %2. "
                                                      "Calcula D = log N / log s ≈ ____________"),
                                    {wordsPart(std::to_string(s.n)), wordsPart(s.sText)});
    }
    //: %1 is the equation, "2·(1/3)ᴰ + (1/2)ᴰ = 1".
    return translatable("HojaDelGenerador",
                                QT_TRANSLATE_NOOP("HojaDelGenerador",
                                                  "Dimensión: los segmentos que se cambian no son todos igual de "
                                                  "pequeños. Halla el número D que cumple %1: D ≈ ____________"),
                                {formulaPart(d.equation)});
}

std::vector<CoreText> GeneratorFractal::sheetDimensionWorked() const
{
    const GeneratorNumbers& n = numbers();
    std::vector<CoreText> words{dimensionSentence(n.dimension)};
    // The overlap's wording is added only when pieces were found to overlap.
    if (n.overlap.found())
        words.push_back(wordingText(n.overlap.wording()));
    return words;
}

}  // namespace trevanos
