/*
 * Puts a generator's words and numbers into the spoken language: its name and file stem, the
 * dimension sentences, and the lines describing one level's segments, total length, area,
 * dimension and any overlap. Texts built elsewhere as a Wording or as formula text pass through
 * spokenText and spokenFormula, so their numbers and symbols take the spoken language's form.
 */
#include "export/generator_words.h"

#include <QCoreApplication>
#include <QLocale>

#include "canvas/translatable.h"
#include "export/figure_names.h"
#include "generator/stem_of_words.h"
#include "generator/exact_guess.h"
#include "measure/figure_model.h"
#include "export/measure_words.h"
#include "export/spoken_text.h"
#include "fractal/table_notes.h"
#include "language/spoken_numbers.h"
#include "fractal/generator_fractal.h"
#include "language/escaped_text.h"
#include "language/language.h"

namespace trevanos {

QString generatorWords(const Wording& w) { return spokenText(wordingText(w)); }

QString generatorSentence(const std::string& spanish)
{
    // An empty key gives an empty QString without any translation lookup.
    return spanish.empty() ? QString() : QCoreApplication::translate("Generador", spanish.c_str());
}

QString dimensionSolution(const GeneratorDimension& d) { return spokenText(dimensionSolutionText(d)); }

QString generatorName(const Generator& g) { return fractalName(GeneratorFractal(g)); }

QString generatorFileStem(const Generator& g)
{
    // The name of a default-constructed Generator is passed to fileStemOr as the alternative to
    // the pupil's own name.
    return QString::fromStdString(
        fileStemOr(generatorName(g).toStdString(), generatorName(Generator{}).toStdString()));
}

namespace {

// "l/27 ≈ 0,0370·l", or the number alone where no exact form was found.
QString measureText(const std::optional<ExactValue>& exact, double value, const QString& unit)
{
    // The decimal value always comes last, after " ≈ " when an exact form exists.
    const QString number = spokenCell(value) + QStringLiteral("·") + unit;
    return exact ? spokenFormula(exact->text()) + QStringLiteral(" ≈ ") + number : number;
}

}  // namespace

QString dimensionLine(const GeneratorDimension& d) { return spokenText(dimensionSentence(d)); }

QStringList generatorLevelLines(const Generator& g, const GeneratorNumbers& numbers, int nivel)
{
    QStringList lines;
    // nivel counts from 1 and levels from 0, so nivel 3 reads levels[2]; a level outside the
    // computed ones gives an empty list.
    if (nivel < 1 || nivel > static_cast<int>(numbers.levels.size()))
        return lines;
    const GeneratorLevel& level = numbers.levels[static_cast<std::size_t>(nivel - 1)];
    const QString l = QStringLiteral("l");
    // Without plurals: Spanish, the sources' language, has no translation to give "1 segmento".
    lines << QCoreApplication::translate("Generador", "Nivel %1. Segmentos: %2.")
                 .arg(nivel)
                 .arg(spokenNumber(static_cast<qlonglong>(level.pieces)));
    // One length gets a single sentence; two or more are each written as count × length and joined
    // by commas.
    if (level.lengths.size() == 1) {
        const PieceLength& p = level.lengths.front();
        lines << QCoreApplication::translate("Generador", "Cada segmento mide %1.").arg(measureText(p.exact, p.length, l));
    } else {
        QStringList kinds;
        for (const PieceLength& p : level.lengths)
            kinds << QStringLiteral("%1 × %2").arg(p.count).arg(measureText(p.exact, p.length, l));
        //: %1 is how many different lengths there are, two or more; %2 lists them, "16 × l/9, 48 × l/27".
        lines << QCoreApplication::translate("Generador", "Segmentos de %1 longitudes distintas: %2.")
                     .arg(level.lengths.size())
                     .arg(kinds.join(QStringLiteral(", ")));
    }
    const QString total = measureText(level.exactTotal, level.total, l);
    // A closed initiator's total is called a perimeter, an open one's a length.
    lines << (closed(g.initiator) ? QCoreApplication::translate("Generador", "Perímetro: %1.").arg(total)
                                  : QCoreApplication::translate("Generador", "Longitud: %1.").arg(total));
    // Without an area, the numbers' own noArea sentence is added instead, and an empty one still
    // adds an empty line.
    if (level.area)
        lines << QCoreApplication::translate("Generador", "Área: %1.")
                     .arg(measureText(level.exactArea, *level.area, QStringLiteral("l²")));
    else
        lines << generatorSentence(numbers.noArea);
    lines << dimensionLine(numbers.dimension);
    // The overlap line is added only when an overlap was found.
    if (numbers.overlap.found())
        lines << generatorWords(numbers.overlap.wording());
    return lines;
}

}  // namespace trevanos
