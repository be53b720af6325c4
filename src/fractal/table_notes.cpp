/*
 * Builds the rich-text notes written under the measures tables, one for a built-in figure and one
 * for a pupil's generator, by filling the %n slots of translatable templates with text, number and
 * formula parts. generatorTableNote opens with dimensionSentence, which takes its solution from
 * dimensionSolutionText and oneRatioFormula, adds any overlap through wordingText, then the ℓ and
 * area sentence. Every text keeps its own context ("Medidas", "MeasuresWindow",
 * "GeneratorMeasures" or "Generador"), and its words are looked up in that context.
 */
#include "fractal/table_notes.h"

#include "canvas/translatable.h"
#include "canvas/twips.h"
#include "generator/exact_guess.h"

namespace trevanos {

namespace {

// A figure's facts are Spanish words marked in the context "Medidas", so each one is translated in
// that context before it fills a slot.
TextPart measureWords(const std::string& spanish) { return textPart(translatable("Medidas", spanish)); }

}  // namespace

CoreText figureTableNote(const FigureFacts& f)
{
    // Marked capitalised because %4 comes straight after a full stop in the template.
    CoreText pieces = translatable("Medidas", f.piecesName);
    pieces.capitalised = true;
    // An empty areaFormula gives an empty part, so %9 adds nothing and the sentence ends with the
    // total.
    const TextPart area =
        f.areaFormula.empty()
            ? textPart({})
            : textPart(translatable("MeasuresWindow", QT_TRANSLATE_NOOP("MeasuresWindow", "; área: %1"),
                                    {measureWords(f.areaFormula)}));
    //: %4 names the pieces and %5 counts them; %7 names the total and %8 gives it; %9 is empty or the area.
    return translatable("MeasuresWindow", QT_TRANSLATE_NOOP("MeasuresWindow",
                            "<p>%1</p><p>ℓ = %2 cm, %3. %4: %5; cada pieza: %6; %7: %8%9. "
                            "Dimensión de semejanza: %10 ≈ %11 (%12).</p>"),
                        {measureWords(f.note), numberPart(f.l * kCmPerTwip, 2), measureWords(f.lMeaning),
                         textPart(pieces), measureWords(f.piecesFormula), measureWords(f.pieceFormula),
                         measureWords(f.totalName), measureWords(f.totalFormula), area,
                         formulaPart(f.dimension.formula()), numberPart(f.dimension.value(), 4),
                         measureWords(f.dimension.how)});
}

CoreText generatorTableNote(const GeneratorNumbers& numbers, const FigureFacts& facts)
{
    CoreText first = dimensionSentence(numbers.dimension);
    // A found overlap adds its own sentence after the dimension sentence, with one space between
    // them.
    if (numbers.overlap.found())
        first = framed("%1 %2", {textPart(first), textPart(wordingText(numbers.overlap.wording()))});
    //: ℓ is the length every other length of the table is a multiple of; %2 says what it is.
    const CoreText side = translatable("GeneratorMeasures", QT_TRANSLATE_NOOP("GeneratorMeasures", "ℓ = %1 cm, %2."),
                                       {numberPart(facts.l * kCmPerTwip, 2), measureWords(facts.lMeaning)});
    // An empty noArea means the area was worked out, so the note says how; otherwise noArea holds
    // the reason there is none, translated in "Generador".
    const CoreText area =
        numbers.noArea.empty()
            ? translatable("GeneratorMeasures", QT_TRANSLATE_NOOP("GeneratorMeasures",
                                                                  "El área de cada nivel sale de la fórmula del área "
                                                                  "de Gauss aplicada a sus puntos."))
            : translatable("Generador", numbers.noArea);
    return framed("<p>%1</p><p>%2</p>", {textPart(first), textPart(framed("%1 %2", {textPart(side), textPart(area)}))});
}

std::string oneRatioFormula(const GeneratorDimension& d)
{
    // Only where every copy has the same ratio, D = log pieces / log(1/ratio): 4 pieces of ratio
    // 1/3 give "log 4 / log 3".
    return d.oneRatio ? logOf(std::to_string(d.pieces)) + " / " + logOf(ratioText(1 / d.ratio)) : std::string();
}

CoreText dimensionSolutionText(const GeneratorDimension& d)
{
    // Without a value there is no solution to write, and the text stays empty.
    if (!d.value)
        return {};
    // With several ratios the equation has no closed form here, so only the number is given, to 4
    // decimals.
    if (!d.oneRatio)
        return framed("D ≈ %1", {numberPart(*d.value, 4)});
    return framed("D = %1 ≈ %2", {formulaPart(oneRatioFormula(d)), numberPart(*d.value, 4)});
}

CoreText dimensionSentence(const GeneratorDimension& d)
{
    // Without a dimension the whole sentence is the reason noDimension gives, translated in
    // "Generador".
    if (!d.value)
        return translatable("Generador", d.noDimension);
    //: The equation the similarity dimension D solves, then its solution.
    return translatable("Generador", QT_TRANSLATE_NOOP("Generador", "Dimensión de semejanza: %1, %2."),
                        {formulaPart(d.equation), textPart(dimensionSolutionText(d))});
}

CoreText wordingText(const Wording& w)
{
    if (w.empty())
        return {};
    std::vector<TextPart> parts;
    // Each argument is passed on as words, in the order the text's %n slots number them.
    for (const std::string& a : w.args)
        parts.push_back(wordsPart(a));
    return translatable("Generador", w.text, std::move(parts));
}

}  // namespace trevanos
