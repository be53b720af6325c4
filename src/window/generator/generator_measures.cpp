/*
 * Adapts a pupil's generator to the MeasuredFigure interface that the Medidas window and its lab
 * read: the table, the notes above it, the table's file name, the dimension formula and value, and
 * the box count on a mask. GeneratorFigure holds copies of the generator and its numbers, and
 * builds its table once at construction, so every call answers from the same state.
 * measuredGenerator hands it out as a shared const object.
 */
#include "window/generator/generator_measures.h"

#include <QCoreApplication>

#include "canvas/twips.h"
#include "export/figure_names.h"
#include "export/generator_words.h"
#include "export/measure_words.h"
#include "language/spoken_numbers.h"
#include "generator/exact_guess.h"
#include "measure/figure_model.h"
#include "generator/generator_boxcount.h"
#include "generator/generator_curve.h"
#include "window/numbers/box_count_note.h"
#include "window/saving.h"

namespace trevanos {

namespace {

class GeneratorFigure : public MeasuredFigure {
public:
    // The table is built here, once, from the generator, its numbers and the scale its placement
    // gives.
    GeneratorFigure(const Generator& g, const GeneratorNumbers& numbers)
        : generator_(g), numbers_(numbers), table_(generatorTable(g, numbers, placementOf(g).scale))
    {
    }

    QString name() const override { return generatorName(generator_); }
    // The highest level is the number of levels numbers_ holds.
    int highest() const override { return static_cast<int>(numbers_.levels.size()); }
    const MeasureTable& table() const override { return table_; }

    QString tableNote() const override
    {
        // The first paragraph is the dimension line, followed by the overlap's words when an
        // overlap was found. The second gives ℓ in centimetres to two digits, then either the
        // Gauss area sentence or the reason there is no area.
        QString first = dimensionLine(numbers_.dimension);
        if (numbers_.overlap.found())
            first += QLatin1Char(' ') + generatorWords(numbers_.overlap.wording());
        //: ℓ is the length every other length of the table is a multiple of; %2 says what it is.
        QString second = QCoreApplication::translate("GeneratorMeasures", "ℓ = %1 cm, %2.")
                             .arg(spokenNumber(table_.facts.l * kCmPerTwip, 2),
                                  measureWords(table_.facts.lMeaning));
        second += QLatin1Char(' ');
        second += numbers_.noArea.empty()
                      ? QCoreApplication::translate("GeneratorMeasures",
                                                    "El área de cada nivel sale de la fórmula del área de Gauss "
                                                    "aplicada a sus puntos.")
                      : generatorSentence(numbers_.noArea);
        // Both paragraphs are escaped before going into the HTML, so a name with markup in it
        // shows as written.
        return QStringLiteral("<p>%1</p><p>%2</p>").arg(first.toHtmlEscaped(), second.toHtmlEscaped());
    }

    // "medidas-mi-copo.csv", as the built-in figures' tables are named.
    QString tablePath(int) const override
    {
        //: The start of the file name of the table of measures: one word, lower case, no accents.
        return suggestedPath(QCoreApplication::translate("Saving", "medidas") + QLatin1Char('-') +
                                 fileStemOf(generatorName(generator_)),
                             QStringLiteral(".csv"));
    }

    // The formula the lab writes before "≈": log N / log s for one ratio,
    // the equation itself for several.
    QString dimensionFormula() const override
    {
        const GeneratorDimension& d = numbers_.dimension;
        // For one ratio, N pieces of ratio r give log N over log(1/r): four pieces at a third give
        // log 4 over the log of 3. Several ratios show the equation, followed by ", D".
        if (d.oneRatio)
            return spokenFormula(logOf(std::to_string(d.pieces)) + " / " + logOf(ratioText(1 / d.ratio)));
        return spokenFormula(d.equation) + QStringLiteral(", D");
    }

    std::optional<double> dimension() const override { return numbers_.dimension.value; }

    MaskCount count(int nivel, int side) const override
    {
        // generatorMask fills pixelsPerTwip, which the count that follows is given, so the mask
        // must be made first.
        double pixelsPerTwip = 0;
        // The mask goes back with the result as a shared const pointer, so the caller keeps the
        // very mask that was counted.
        auto mask = std::make_shared<const BoxMask>(generatorMask(generator_, nivel, side, &pixelsPerTwip));
        BoxCountResult result = boxCountGeneratorMask(*mask, pixelsPerTwip, generator_, nivel);
        return {std::move(mask), std::move(result)};
    }

    QString countNote(const BoxCountResult& result) const override
    {
        return generatorBoxCountNote(numbers_.dimension.value, numbers_.overlap.found(), result);
    }

    bool sameAs(const MeasuredFigure& other) const override
    {
        // Only another GeneratorFigure with an equal generator is the same; any other kind of
        // figure fails the cast and is never the same.
        const auto* pupil = dynamic_cast<const GeneratorFigure*>(&other);
        return pupil && pupil->generator_ == generator_;
    }

private:
    Generator generator_;
    GeneratorNumbers numbers_;
    MeasureTable table_;
};

}  // namespace

std::shared_ptr<const MeasuredFigure> measuredGenerator(const Generator& g, const GeneratorNumbers& numbers)
{
    return std::make_shared<const GeneratorFigure>(g, numbers);
}

}  // namespace trevanos
