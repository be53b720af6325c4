#include "window/generator/generator_projected.h"

#include <QCoreApplication>
#include <algorithm>

#include "export/generator_words.h"
#include "export/measure_words.h"
#include "language/spoken_numbers.h"
#include "language/language.h"

namespace trevanos {

QString generatorNumbersLine(const GeneratorNumbers& numbers, int nivel)
{
    if (nivel < 1 || nivel > static_cast<int>(numbers.levels.size()))
        return {};
    const GeneratorLevel& now = numbers.levels[static_cast<std::size_t>(nivel - 1)];
    const GeneratorLevel& first = numbers.levels.front();
    // Level 1 is the initiator, whose sides are all ℓ long.
    const double side = first.lengths.empty() ? 1.0 : first.lengths.back().length;
    //: The projector's line of numbers for a pupil's fractal, its parts apart:
    //: how many segments the level has.
    QStringList parts{QCoreApplication::translate("Generador", "segmentos: %1")
                          .arg(spokenNumber(static_cast<qlonglong>(now.pieces)))};
    if (now.lengths.size() == 1)
        //: The length of each segment as a multiple of level 1's.
        parts << QCoreApplication::translate("Generador", "cada uno: ×%1")
                     .arg(spokenRatio(now.lengths.front().length / side));
    else if (!now.lengths.empty())
        //: The segments have several lengths: the shortest and the longest as multiples of level 1's.
        parts << QCoreApplication::translate("Generador", "cada uno: de ×%1 a ×%2")
                     .arg(spokenRatio(now.lengths.front().length / side),
                          spokenRatio(now.lengths.back().length / side));
    //: The length of all the segments as a multiple of level 1's.
    parts << QCoreApplication::translate("Generador", "todos: ×%1 (respecto al nivel 1)")
                 .arg(spokenRatio(now.total / first.total));
    if (numbers.dimension.value)
        parts << QCoreApplication::translate("Generador", "dimensión %1").arg(spokenRatio(*numbers.dimension.value));
    return parts.join(QStringLiteral(" · "));
}

}  // namespace trevanos
