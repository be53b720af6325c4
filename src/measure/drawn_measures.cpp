#include "measure/drawn_measures.h"

#include "measure/figure_model.h"
#include "measure/measuring_surface.h"

namespace trevanos {

DrawnMeasures measureDrawn(const Figure& figure, int nivel)
{
    const FigureFacts facts = factsOf(figure);
    MeasuringSurface canvas(kRed, facts.passes > 1);
    Int16 rumbo = 0;
    drawFigure(figure, canvas, rumbo, nivel);
    canvas.endRuns();

    DrawnMeasures m;
    m.strokes = canvas.strokes();
    if (figure.id == FigureId::Alfombra) {
        // The carpet is painted, not stroked: one red square and its white
        // holes. Every hole takes one square and leaves eight, so the squares
        // left are seven for each hole and the first.
        m.pieces = 7 * canvas.holes() + 1;
        m.piece = canvas.smallestHole();
        m.total = canvas.penPerimeter() + canvas.holesPerimeter();
        m.area = canvas.penArea() - canvas.holesArea();
        return m;
    }
    m.pieces = canvas.distinct();
    m.piece = canvas.shortest();
    m.total = canvas.length();
    if (facts.areaLimit)
        m.area = canvas.enclosed();
    return m;
}

}  // namespace trevanos
