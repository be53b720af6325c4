#include "fractal/projector_numbers.h"

#include "canvas/translatable.h"
#include "measure/figure_model.h"

namespace trevanos {

CoreText figureNumbersText(const Figure& figure, int nivel)
{
    const FigureFacts facts = factsOf(figure);
    const LevelExact now = exactAt(figure, nivel);
    const LevelExact first = exactAt(figure, 1);
    //: The projector's line of numbers: %1 pieces (%2 names them, "segmentos"), the length of one piece and of
    //: all of them as multiples of those of level 1, and the similarity dimension.
    return translatable("ProjectorView",
                        QT_TRANSLATE_NOOP("ProjectorView",
                                          "%1 %2 · una pieza: ×%3 · todas: ×%4 (respecto al nivel 1) · dimensión %5"),
                        {numberPart(static_cast<double>(now.pieces), 0),
                         textPart(translatable("Medidas", facts.piecesName)),
                         ratioPart(now.piece.value(facts.l) / first.piece.value(facts.l)),
                         ratioPart(now.total.value(facts.l) / first.total.value(facts.l)),
                         ratioPart(facts.dimension.value())});
}

CoreText generatorNumbersText(const GeneratorNumbers& numbers, int nivel)
{
    if (nivel < 1 || nivel > static_cast<int>(numbers.levels.size()))
        return {};
    const GeneratorLevel& now = numbers.levels[static_cast<std::size_t>(nivel - 1)];
    const GeneratorLevel& first = numbers.levels.front();
    // Level 1 is the initiator, whose sides are all ℓ long.
    const double side = first.lengths.empty() ? 1.0 : first.lengths.back().length;
    std::vector<TextPart> parts;
    //: The projector's line of numbers for a pupil's fractal, its parts apart:
    //: how many segments the level has.
    parts.push_back(textPart(translatable("Generador", QT_TRANSLATE_NOOP("Generador", "segmentos: %1"),
                                          {numberPart(static_cast<double>(now.pieces), 0)})));
    if (now.lengths.size() == 1)
        //: The length of each segment as a multiple of level 1's.
        parts.push_back(textPart(translatable("Generador", QT_TRANSLATE_NOOP("Generador", "cada uno: ×%1"),
                                              {ratioPart(now.lengths.front().length / side)})));
    else if (!now.lengths.empty())
        //: The segments have several lengths: the shortest and the longest as multiples of level 1's.
        parts.push_back(textPart(translatable("Generador", QT_TRANSLATE_NOOP("Generador", "cada uno: de ×%1 a ×%2"),
                                              {ratioPart(now.lengths.front().length / side),
                                               ratioPart(now.lengths.back().length / side)})));
    //: The length of all the segments as a multiple of level 1's.
    parts.push_back(textPart(translatable("Generador", QT_TRANSLATE_NOOP("Generador", "todos: ×%1 (respecto al nivel 1)"),
                                          {ratioPart(now.total / first.total)})));
    if (numbers.dimension.value)
        parts.push_back(textPart(translatable("Generador", QT_TRANSLATE_NOOP("Generador", "dimensión %1"),
                                              {ratioPart(*numbers.dimension.value)})));
    // The parts one after the other, the same in every language.
    std::string frame;
    for (std::size_t k = 1; k <= parts.size(); ++k)
        frame += (k > 1 ? " · %" : "%") + std::to_string(k);
    return framed(frame, std::move(parts));
}

}  // namespace trevanos
