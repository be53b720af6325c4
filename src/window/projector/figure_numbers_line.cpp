#include "window/projector/figure_numbers_line.h"

#include <QCoreApplication>

#include "language/spoken_numbers.h"
#include "logic/window_logic.h"
#include "measure/figure_model.h"

namespace trevanos {

QString figureNumbersLine(const WindowLogic& logic)
{
    if (!logic.drawn())
        return {};
    const Figure& figure = logic.figura();
    const FigureFacts facts = factsOf(figure);
    const LevelExact now = exactAt(figure, logic.nivel().value());
    const LevelExact first = exactAt(figure, 1);
    //: The projector's line of numbers: %1 pieces (%2 names them, "segmentos"), the length of one piece and of
    //: all of them as multiples of those of level 1, and the similarity dimension.
    return QCoreApplication::translate("ProjectorView",
                                       "%1 %2 · una pieza: ×%3 · todas: ×%4 (respecto al nivel 1) · dimensión %5")
        .arg(spokenNumber(static_cast<qlonglong>(now.pieces)),
             QCoreApplication::translate("Medidas", facts.piecesName.c_str()),
             spokenRatio(now.piece.value(facts.l) / first.piece.value(facts.l)),
             spokenRatio(now.total.value(facts.l) / first.total.value(facts.l)),
             spokenRatio(facts.dimension.value()));
}

}  // namespace trevanos
