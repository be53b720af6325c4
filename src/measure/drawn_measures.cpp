#include "measure/drawn_measures.h"

#include "canvas/translatable.h"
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

std::vector<std::string> drawnNote(const Figure* figure)
{
    std::vector<std::string> note{QT_TRANSLATE_NOOP("Medidas",
        "El programa dibuja cada longitud redondeada a twips enteros (567 twips son 1 cm), así que lo "
        "dibujado se aparta un poco de lo exacto.")};
    if (figure && figure->id == FigureId::Copo)
        note.emplace_back(QT_TRANSLATE_NOOP("Medidas",
            "En los últimos niveles cada lado se divide entre 3 sin decimales y el dibujo encoge: en el nivel 7 "
            "el lado del triángulo mide 5103 twips en vez de 5700, y el área dibujada baja aunque la exacta no "
            "baja nunca."));
    return note;
}

}  // namespace trevanos
