#include "export/generator_words.h"

#include <QCoreApplication>
#include <QLocale>

#include "canvas/translatable.h"
#include "export/figure_names.h"
#include "generator/exact_guess.h"
#include "measure/figure_model.h"
#include "export/measure_words.h"
#include "language/spoken_numbers.h"
#include "fractal/generator_fractal.h"
#include "language/escaped_text.h"
#include "language/language.h"

namespace trevanos {

QString generatorWords(const Wording& w)
{
    if (w.empty())
        return {};
    // In one pass, as QString::arg with every argument at once would: a
    // field's name that holds "%2" stays as it is written.
    const QString text = QCoreApplication::translate("Generador", w.text);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype index = text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] >= QLatin1Char('1') &&
                                        text[i + 1] <= QLatin1Char('9')
                                    ? text[i + 1].unicode() - u'1'
                                    : -1;
        if (index >= 0 && index < static_cast<qsizetype>(w.args.size())) {
            out += escapedControls(QString::fromStdString(w.args[static_cast<std::size_t>(index)]));
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString generatorSentence(const std::string& spanish)
{
    return spanish.empty() ? QString() : QCoreApplication::translate("Generador", spanish.c_str());
}

QString dimensionSolution(const GeneratorDimension& d)
{
    if (!d.value)
        return {};
    const QString value = spokenNumber(*d.value, 4);
    if (!d.oneRatio)
        return QStringLiteral("D ≈ %1").arg(value);
    return QStringLiteral("D = %1 ≈ %2").arg(spokenFormula(logOf(std::to_string(d.pieces)) + " / " + logOf(ratioText(1 / d.ratio))), value);
}

namespace {

// The examples' names as their files write them, for the translators.
[[maybe_unused]] constexpr const char* kExampleNames[] = {
    QT_TRANSLATE_NOOP("Generador", "Cristal de nieve"),
    QT_TRANSLATE_NOOP("Generador", "Curva de Mandelbrot"),
    QT_TRANSLATE_NOOP("Generador", "Curva dragón"),
    QT_TRANSLATE_NOOP("Generador", "Curva C de Lévy"),
    QT_TRANSLATE_NOOP("Generador", "Curva de Cesàro (85°)"),
    QT_TRANSLATE_NOOP("Generador", "Salchicha de Minkowski"),
    QT_TRANSLATE_NOOP("Generador", "Curva de Peano"),
    QT_TRANSLATE_NOOP("Generador", "Curva de Koch cuadrada (tipo 1)"),
};

}  // namespace

QString generatorName(const Generator& g) { return fractalName(GeneratorFractal(g)); }

namespace {

// "l/27 ≈ 0,0370·l", or the number alone where no exact form was found.
QString measureText(const std::optional<ExactValue>& exact, double value, const QString& unit)
{
    const QString number = spokenCell(value) + QStringLiteral("·") + unit;
    return exact ? spokenFormula(exact->text()) + QStringLiteral(" ≈ ") + number : number;
}

}  // namespace

QString dimensionLine(const GeneratorDimension& d)
{
    if (!d.value)
        return generatorSentence(d.noDimension);
    //: The equation the similarity dimension D solves, then its solution.
    return QCoreApplication::translate("Generador", "Dimensión de semejanza: %1, %2.")
        .arg(spokenFormula(d.equation), dimensionSolution(d));
}

QStringList generatorLevelLines(const Generator& g, const GeneratorNumbers& numbers, int nivel)
{
    QStringList lines;
    if (nivel < 1 || nivel > static_cast<int>(numbers.levels.size()))
        return lines;
    const GeneratorLevel& level = numbers.levels[static_cast<std::size_t>(nivel - 1)];
    const QString l = QStringLiteral("l");
    // Without plurals: Spanish, the sources' language, has no translation to give "1 segmento".
    lines << QCoreApplication::translate("Generador", "Nivel %1. Segmentos: %2.")
                 .arg(nivel)
                 .arg(spokenNumber(static_cast<qlonglong>(level.pieces)));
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
    lines << (closed(g.initiator) ? QCoreApplication::translate("Generador", "Perímetro: %1.").arg(total)
                                  : QCoreApplication::translate("Generador", "Longitud: %1.").arg(total));
    if (level.area)
        lines << QCoreApplication::translate("Generador", "Área: %1.")
                     .arg(measureText(level.exactArea, *level.area, QStringLiteral("l²")));
    else
        lines << generatorSentence(numbers.noArea);
    lines << dimensionLine(numbers.dimension);
    if (numbers.overlap.found())
        lines << generatorWords(numbers.overlap.wording());
    return lines;
}

}  // namespace trevanos
