#include "fractal/figure_piece.h"

#include <algorithm>
#include <cmath>

#include "animation/figure_as_shown.h"
#include "canvas/surface.h"
#include "measure/box_mask.h"
#include "measure/figure_model.h"

namespace trevanos {

namespace {

// The pen is red, as on every canvas the figures are drawn on.
class StrokeRecorder final : public Surface {
public:
    StrokeRecorder() : Surface(kRed) {}
    std::vector<PageLine> strokes;

protected:
    void onClear() override { strokes.clear(); }
    void onDot(float, float, Ink) override {}
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override
    {
        if (ink.colour() == kRed)
            strokes.push_back({{x1, y1}, {x2, y2}});
    }
    void onPrint(std::string_view, PrintMode) override {}
};

// The square with the same centre around a rectangle, a margin added all round.
PageRect squareAround(const PageRect& r, double margin)
{
    const double side = std::max(r.width(), r.height()) + 2 * margin;
    return {r.center().x - side / 2, r.center().y - side / 2, side, side};
}

PageRect boundsOf(const std::vector<PageLine>& lines)
{
    PageRect r;
    for (const PageLine& l : lines)
        r = r.united(l.bounds().adjusted(-0.5, -0.5, 0.5, 0.5));
    return r;
}

double longest(const std::vector<PageLine>& lines)
{
    double most = 0;
    for (const PageLine& l : lines)
        most = std::max(most, l.length());
    return most;
}

}  // namespace

std::vector<PageLine> penStrokes(const Figure& figure, int nivel)
{
    StrokeRecorder recorder;
    drawFigureAsShown(recorder, figure, Int16(nivel));
    return recorder.strokes;
}

WorksheetPiece worksheetPiece(const Figure& figure, int nivel)
{
    WorksheetPiece piece;
    if (figure.id == FigureId::Alfombra) {
        // The square in the bottom left corner, where the carpet's squares are anchored.
        const TwipBounds b = penBounds(figure, nivel);
        const double side = (b.right - b.left) / std::pow(3.0, nivel);
        piece.square = PageRect{b.left, b.bottom - side, side, side};
        piece.window = squareAround(piece.square, side / 6);
        piece.anchor = piece.square.bottomLeft();
        piece.unit = side;
        piece.cells = 9;  // thirds and ninths fall on the paper's lines
        return piece;
    }
    const std::vector<PageLine> all = penStrokes(figure, nivel);
    switch (figure.id) {
    case FigureId::Hilbert:
    case FigureId::Sierpinski:
        // The first three strokes are a copy of level 1; the next level puts a
        // copy of level 2 where it was.
        piece.strokes.assign(all.begin(), all.begin() + std::min<std::ptrdiff_t>(3, std::ssize(all)));
        piece.unit = longest(piece.strokes);
        piece.window = squareAround(boundsOf(piece.strokes), piece.unit / 2);
        piece.cells = 4;
        break;
    case FigureId::Arbol: {
        // The tree walks up its left edge first: stroke n is the first tip,
        // where the next level forks again, into branches 2/3 and 1/3 as long.
        const PageLine tip = all.at(static_cast<std::size_t>(nivel - 1));
        piece.strokes = {tip};
        piece.unit = tip.length();
        const double reach = 0.75 * piece.unit;
        const PageRect around{tip.p2.x - reach, tip.p2.y - reach, 2 * reach, 2 * reach};
        piece.window = squareAround(boundsOf(piece.strokes).united(around), 0);
        piece.cells = 6;
        break;
    }
    default: {
        // One segment: the next level replaces it by the generator's strokes.
        piece.strokes = {all.front()};
        piece.unit = all.front().length();
        piece.window = squareAround(boundsOf(piece.strokes), 0.3 * piece.unit);
        piece.cells = figure.id == FigureId::Mandelbrot ? 8 : figure.id == FigureId::Dragon ? 4 : 6;
        break;
    }
    }
    piece.anchor = piece.strokes.front().p1;
    return piece;
}

}  // namespace trevanos
