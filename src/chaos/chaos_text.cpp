/*
 * Builds the game's explanatory sentences as CoreText under one translation context. Each fixed
 * sentence goes through sentence with its Spanish source marked by QT_TRANSLATE_NOOP, and numbers
 * or nested sentences enter as parts filling %1, %2 and so on, so a whole frame is translated at
 * once. The functions read a ChaosGame only through its setup, targets, last move, dots and
 * counts, and rely on the targets' order: the centre, where there is one, comes last.
 */
#include "chaos/chaos_text.h"


#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "canvas/translatable.h"

namespace trevanos {

namespace {

constexpr const char* kContext = "JuegoDelCaos";
// The most moves one step of runStep plays.
constexpr std::int64_t kMostPerStep = 20'000;

// Small whole numbers (a face, a corner) need no marks of any language.
TextPart smallNumber(int n) { return wordsPart(std::to_string(n)); }

CoreText sentence(const char* spanish, std::vector<TextPart> parts = {})
{
    return translatable(kContext, spanish, std::move(parts));
}

// Builds the frame from numbered places: three texts joined by "; " give "%1; %2; %3", each place
// numbered by its part's position; an empty list gives an empty frame.
CoreText joined(const std::vector<CoreText>& texts, const std::string& between)
{
    std::string frame;
    std::vector<TextPart> parts;
    parts.reserve(texts.size());
    for (const CoreText& t : texts) {
        if (!parts.empty())
            frame += between;
        parts.push_back(textPart(t));
        frame += "%" + std::to_string(parts.size());
    }
    return framed(frame, std::move(parts));
}

}  // namespace

CoreText fractionText(double ratio)
{
    // Only these three are written as fractions, matched within 1e-9 so that a computed 2.0 / 3
    // still matches; any other fraction, touchingRatio(5) among them, is written as a number.
    static const std::array<std::pair<double, const char*>, 3> named{{{1.0 / 2, "1/2"}, {1.0 / 3, "1/3"}, {2.0 / 3, "2/3"}}};
    for (const auto& [value, name] : named)
        if (std::abs(ratio - value) < 1e-9)
            return framed("%1", {wordsPart(name)});
    return framed("%1", {numberPart(ratio, 3)});
}

CoreText targetText(const ChaosGame& game, int target)
{
    // With maps, every target is a map, numbered from 1.
    if (game.setup().maps)
        return sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "mapa %1"), {smallNumber(target + 1)});
    // The centre is named only when the setup has one, and then it is the last target.
    if (game.setup().centre && target == static_cast<int>(game.targets().size()) - 1)
        return sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "el centro (%1)"), {smallNumber(target + 1)});
    return sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "vértice %1"), {smallNumber(target + 1)});
}

CoreText dieText(const ChaosGame& game)
{
    const int n = static_cast<int>(game.targets().size());
    if (game.setup().maps) {
        // A set's die is loaded: each map comes up as often as its chance.
        const std::vector<double> p = probabilities(*game.setup().maps);
        std::vector<CoreText> chances;
        chances.reserve(p.size());
        for (int t = 0; t < n; ++t)
            //: A map and the chance the die gives it, in a list: "mapa 2, 85 %".
            chances.push_back(sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "%1, %2 %"),
                                       {textPart(targetText(game, t)), numberPart(100 * p[static_cast<std::size_t>(t)], 0)}));
        return sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "El dado elige un mapa según su probabilidad: %1."),
                        {textPart(joined(chances, "; "))});
    }
    const int faces = dieFaces(n);
    std::vector<CoreText> die;
    if (faces == n) {
        die.push_back(sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "Un dado de %1 caras: cada cara nombra su vértice."),
                               {smallNumber(faces)}));
    } else {
        std::vector<CoreText> shares;
        shares.reserve(static_cast<std::size_t>(n));
        // Here faces is 6 and a multiple of n, so each target gets faces / n faces in a row: with
        // three targets each gets 2, giving 1 to 2, 3 to 4 and 5 to 6.
        const int each = faces / n;
        for (int t = 0; t < n; ++t)
            shares.push_back(sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "%1 a %2, %3"),
                                      {smallNumber(t * each + 1), smallNumber((t + 1) * each), textPart(targetText(game, t))}));
        die.push_back(sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "Un dado de %1 caras: %2."),
                               {smallNumber(faces), textPart(joined(shares, "; "))}));
    }
    // A centre makes at least four targets, and six is no multiple of four or more but six itself,
    // so every target has its own face and face n names the centre.
    if (game.setup().centre)
        die.push_back(sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "El %1 es el centro."), {smallNumber(n)}));
    // Where ruleApplies says the rule cannot be kept, its note takes the place of the rethrow
    // note; otherwise any rule but Any gets the rethrow note.
    if (!ruleApplies(game.setup()))
        die.push_back(sentence(QT_TRANSLATE_NOOP(
            "JuegoDelCaos", "Con un número impar de vértices no hay vértice opuesto: la regla no cambia nada.")));
    else if (game.setup().rule != ChaosRule::Any)
        die.push_back(
            sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "Si sale un vértice que la regla no deja, se tira otra vez.")));
    return joined(die, " ");
}

CoreText moveText(const ChaosGame& game, bool rolling, bool moveShown)
{
    const auto& m = game.lastMove();
    // The cases are tried in order: a rolling die hides everything, and with maps no fraction is
    // named, since each map places the point itself.
    if (rolling)
        return sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "El dado rueda…"));
    if (game.setup().maps && !m)
        return sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "Pulsa «Tirar» para lanzar el dado. Cada tirada elige un mapa, y el "
                                                          "punto va adonde lo lleva el mapa. Cada mapa acerca el punto a su círculo."));
    if (game.setup().maps && moveShown)
        return sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "Sale el %1: el punto va adonde lo lleva y se marca allí."),
                        {textPart(targetText(game, m->target))});
    if (!m)
        return sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "Pulsa «Tirar» para lanzar el dado. Cada tirada, el punto avanza %1 "
                                                          "del camino hacia el vértice que nombra el dado, y allí se marca."),
                        {textPart(fractionText(game.setup().ratio))});
    // A move not shown is named only by its face and target, leaving out how far the point went.
    if (!moveShown)
        return sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "La última tirada: un %1, %2."),
                        {smallNumber(m->face), textPart(targetText(game, m->target))});
    CoreText text = sentence(
        QT_TRANSLATE_NOOP("JuegoDelCaos", "Sale un %1: %2. El punto avanza %3 del camino hacia él y se marca donde llega."),
        {smallNumber(m->face), textPart(targetText(game, m->target)), textPart(fractionText(game.setup().ratio))});
    // The rethrows are added only when the rule forced at least one.
    if (m->rethrows > 0)
        return joined({text, sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "Tiradas repetidas por la regla: %1."),
                                      {smallNumber(m->rethrows)})},
                      " ");
    return text;
}

CoreText countsHeading(const ChaosGame& game)
{
    if (game.setup().maps)
        return sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "Puntos marcados: %1. Veces que ha salido cada mapa:"),
                        {numberPart(static_cast<double>(game.dots().size()), 0)});
    return sentence(QT_TRANSLATE_NOOP("JuegoDelCaos", "Puntos marcados: %1. Veces que ha salido cada vértice:"),
                    {numberPart(static_cast<double>(game.dots().size()), 0)});
}

std::vector<ChaosCountRow> countRows(const ChaosGame& game)
{
    const auto total = static_cast<double>(game.dots().size());
    std::vector<ChaosCountRow> rows;
    rows.reserve(game.targets().size());
    for (int t = 0; t < static_cast<int>(game.targets().size()); ++t) {
        const std::int64_t count = game.counts()[static_cast<std::size_t>(t)];
        // The share is -1 before the first dot, so a table can tell no share yet from 0 %.
        rows.push_back({targetText(game, t), count, total > 0 ? 100.0 * static_cast<double>(count) / total : -1});
    }
    return rows;
}

bool showsTriangleArea(const ChaosGame& game)
{
    // Only the plain triangle: no maps, three targets and a ratio of 1/2 within 1e-9.
    return !game.setup().maps && game.targets().size() == 3 && std::abs(game.setup().ratio - 0.5) < 1e-9;
}

CoreText triangleAreaText(int levels)
{
    return sentence(QT_TRANSLATE_NOOP("JuegoDelCaos",
                                      "Cada nivel quita el triángulo del medio: de cada 4 trozos quedan 3. En el nivel %1 queda "
                                      "(3/4)<sup>%1</sup> del primer triángulo, unos %2 de cada 100 trozos; lo demás son agujeros. "
                                      "Con muchos niveles casi no queda nada, y los puntos caen siempre en lo que queda."),
                    {smallNumber(levels), numberPart(100 * triangleAreaLeft(levels), 1)});
}

std::int64_t runStep(const ChaosGame& game)
{
    // A sixth of the dots kept, at least 1 and at most 20 000: with no dots a step plays 1 move,
    // at 600 it plays 100, and from 120 000 on it plays 20 000.
    return std::clamp<std::int64_t>(static_cast<std::int64_t>(game.dots().size()) / 6, 1, kMostPerStep);
}

}  // namespace trevanos
