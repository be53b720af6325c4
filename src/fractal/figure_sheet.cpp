// What a built-in figure's worksheet shows: its explanation, its levels as
// the window draws them, a piece of it enlarged on the paper, and its exact
// measures.
#include <algorithm>
#include <cmath>

#include "animation/figure_as_shown.h"
#include "canvas/translatable.h"
#include "explain/explanation_table.h"
#include "fractal/figure_fractal.h"
#include "fractal/figure_piece.h"
#include "measure/box_mask.h"
#include "measure/figure_model.h"

namespace trevanos {

namespace {

constexpr PagePen kStrokePen{kRed, 1.2, true};
constexpr PagePen kPiecePen{kBlack, 1.6, true};
constexpr PagePen kMarkPen{kSheetMark, 1.2};

// The rectangle from one corner to the other, as the page's painter takes two corners.
PageRect between(PagePoint a, PagePoint b) { return {a.x, a.y, b.x - a.x, b.y - a.y}; }

std::function<void(Surface&)> levelDrawing(const Figure& figura, int nivel)
{
    return [&figura, nivel](Surface& s) { drawFigureAsShown(s, figura, Int16(nivel)); };
}

// A level inside the piece's window, enlarged into target. The strokes keep
// the pen of the levels' boxes: the drawing's own widths would grow with the
// enlargement.
void enlarged(PageSurface& page, const Figure& figura, const WorksheetPiece& piece, int nivel, const PageRect& target,
              bool faint = false)
{
    if (!piece.square.isEmpty()) {  // the carpet's squares are filled, not stroked
        page.save();
        if (faint)
            page.opacity(0.3);
        page.drawing(piece.window, target, levelDrawing(figura, nivel));
        page.restore();
        return;
    }
    const double scale = target.width() / piece.window.width();
    const auto place = [&](PagePoint twips) { return target.topLeft() + (twips - piece.window.topLeft()) * scale; };
    page.save();
    page.clip(target);
    for (const PageLine& l : penStrokes(figura, nivel))
        page.line(place(l.p1), place(l.p2), faint ? kSheetFaintPen : kStrokePen);
    page.restore();
}

// A value as a multiple of ℓ (or A₁), as the table gives it.
SheetValue sheetValue(const ExactValue& v, double l)
{
    SheetValue out;
    out.exact = withSideSymbol(v.text());
    for (const Term& t : v.terms) {
        out.multiple += t.coef.value() * (t.unit == Unit::LRoot2 ? std::sqrt(2.0) : 1.0);
        out.area = t.unit == Unit::A1 || t.unit == Unit::L2;
    }
    out.unit = v.terms.empty() ? "ℓ" : withSideSymbol(unitName(v.terms.back().unit == Unit::LRoot2 ? Unit::L : v.terms.back().unit));
    out.drawn = v.value(l);
    return out;
}

}  // namespace

WorksheetGrid FigureFractal::sheetGrid() const
{
    // The snowflakes' triangles fall on the isometric paper's points.
    return figura_.id == FigureId::Copo || figura_.id == FigureId::Anticopo ? WorksheetGrid::Isometric : WorksheetGrid::Squares;
}

long long FigureFractal::drawnPieces(int nivel) const { return exactAt(figura_, nivel).pieces; }

std::optional<CoreText> FigureFractal::sheetTitle() const
{
    return translatable(kExplanationContext, std::string(figura_.explanation.title));
}

const char* FigureFractal::sheetBooksName() const
{
    //: The name school books give the figure the program calls "Curva de Mandelbrot".
    return figura_.id == FigureId::Mandelbrot ? QT_TRANSLATE_NOOP("Figura", "isla cuadrática de Koch") : nullptr;
}

std::vector<CoreText> FigureFractal::sheetExplanation() const
{
    return {translatable(kExplanationContext, std::string(figura_.explanation.paragraph))};
}

PageRect FigureFractal::sheetBounds(int nivel) const
{
    const TwipBounds b = penBounds(figura_, nivel, true);
    return {b.left, b.top, b.right - b.left, b.bottom - b.top};
}

void FigureFractal::drawSheetLevel(PageSurface& page, int nivel, const PageRect& shown, const PageRect& frame) const
{
    page.drawing(shown, frame, levelDrawing(figura_, nivel));
}

PageRect FigureFractal::sheetPieceInBox(int to, WorksheetGrid, const PageRect& shown, const PageRect& frame) const
{
    const PageRect w = worksheetPiece(figura_, to).window;
    const double scale = frame.width() / shown.width();
    return {frame.left() + (w.left() - shown.left()) * scale, frame.top() + (w.top() - shown.top()) * scale,
            w.width() * scale, w.height() * scale};
}

// The piece enlarged on the paper, a corner of it on a grid point and a length
// of it a whole number of cells; the rest of the level faint around it.
void FigureFractal::drawSheetPiece(PageSurface& page, int to, WorksheetGrid, const PageRect& area) const
{
    const WorksheetPiece piece = worksheetPiece(figura_, to);
    const double scale = piece.cells * kCellSide / piece.unit;  // points per twip
    const PagePoint wanted = area.center() + (piece.anchor - piece.window.center()) * scale;
    const PagePoint anchor = page.gridPoint(area, wanted);
    const auto place = [&](PagePoint twips) { return anchor + (twips - piece.anchor) * scale; };
    const PageRect window = between(place(piece.window.topLeft()), place(piece.window.bottomRight()));
    page.save();
    enlarged(page, figura_, piece, to, window, true);
    for (const PageLine& l : piece.strokes)
        page.line(place(l.p1), place(l.p2), kPiecePen);
    if (!piece.square.isEmpty())
        page.rect(between(place(piece.square.topLeft()), place(piece.square.bottomRight())), kPiecePen);
    page.rect(window, kMarkPen);
    page.restore();
}

// The next level whole, or the piece's window at the next level.
void FigureFractal::drawSheetAnswer(PageSurface& page, int to, int next, WorksheetGrid, const PageRect& frame) const
{
    if (!drawnWhole(next)) {
        enlarged(page, figura_, worksheetPiece(figura_, to), next, frame);
        return;
    }
    const TwipBounds b = penBounds(figura_, next, true);
    const double extent = std::max(b.right - b.left, b.bottom - b.top) * 1.08;
    const PageRect source{(b.left + b.right - extent) / 2, (b.top + b.bottom - extent) / 2, extent, extent};
    page.drawing(source, frame, levelDrawing(figura_, next));
}

double FigureFractal::sheetSide() const { return factsOf(figura_).l; }

std::string FigureFractal::sheetSideMeaning() const { return factsOf(figura_).lMeaning; }

bool FigureFractal::sheetInA1() const
{
    const FigureFacts facts = factsOf(figura_);
    return facts.areaLimit && facts.areaLimit->terms[0].unit == Unit::A1;
}

CoreText FigureFractal::sheetPieceHeader() const
{
    if (figura_.id == FigureId::Sierpinski)
        return translatable("HojaDeTrabajo", QT_TRANSLATE_NOOP("HojaDeTrabajo", "Longitud de cada pieza: diagonal y recta"));
    if (figura_.id == FigureId::Arbol)
        return translatable("HojaDeTrabajo", QT_TRANSLATE_NOOP("HojaDeTrabajo", "Longitud de cada rama nueva: corta y larga"));
    return translatable("HojaDeTrabajo", QT_TRANSLATE_NOOP("HojaDeTrabajo", "Longitud de cada pieza"));
}

bool FigureFractal::sheetHasArea() const { return factsOf(figura_).areaLimit.has_value(); }

SheetRow FigureFractal::sheetRow(int nivel) const
{
    const double l = factsOf(figura_).l;
    const LevelExact e = exactAt(figura_, nivel);
    SheetRow row;
    row.nivel = nivel;
    row.pieces = static_cast<double>(e.pieces);
    row.lengths = {sheetValue(e.piece, l)};
    if (e.otherPiece) {
        row.lengths.push_back(sheetValue(*e.otherPiece, l));
        row.lengthsTogether = true;
    }
    row.total = sheetValue(e.total, l);
    if (e.area)
        row.area = sheetValue(*e.area, l);
    return row;
}

std::vector<CoreText> FigureFractal::sheetDimensionWorked() const
{
    const FigureFacts facts = factsOf(figura_);
    const auto measure = [](const std::string& spanish) { return translatable("Medidas", spanish); };
    std::vector<TextPart> formulas{textPart(measure(facts.piecesName)), wordsPart(facts.piecesFormula),
                                   textPart(measure(facts.pieceFormula)), textPart(measure(facts.totalName)),
                                   wordsPart(facts.totalFormula)};
    if (!facts.areaFormula.empty())
        formulas.push_back(textPart(measure(facts.areaFormula)));
    //: %1 names the pieces ("segmentos"), %2 their number, %3 the length of
    //: one, %4 names the total ("perímetro") and %5 is its formula.
    const char* withoutArea = QT_TRANSLATE_NOOP("HojaDeTrabajo", "Fórmulas para el nivel n: %1: %2; cada pieza: %3; %4: %5.");
    //: As without the area, and %6 is the area's formula.
    const char* withArea = QT_TRANSLATE_NOOP("HojaDeTrabajo", "Fórmulas para el nivel n: %1: %2; cada pieza: %3; %4: %5; área: %6.");
    const Similarity& d = facts.dimension;
    //: %1 says what N and s are for this figure, %2 is N and %3 is s; then the
    //: formula with its logarithms and the dimension worked out.
    const char* dimension = QT_TRANSLATE_NOOP("HojaDeTrabajo", "Dimensión: %1, es decir N = %2 y s = %3. D = log N / log s = %4 = %5 / %6 ≈ %7.");
    return {translatable("HojaDeTrabajo", facts.areaFormula.empty() ? withoutArea : withArea, formulas),
            translatable("HojaDeTrabajo", dimension,
                         {textPart(measure(d.how)), wordsPart(std::to_string(d.n)), wordsPart(d.sText), wordsPart(d.formula()),
                          numberPart(std::log10(static_cast<double>(d.n)), 4), numberPart(std::log10(d.s), 4),
                          numberPart(d.value(), 4)}),
            measure(facts.note)};
}

}  // namespace trevanos
