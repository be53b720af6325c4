/*
 * Writes a level's exact measures as the powers they grow by, per figure, and builds the projected
 * class table from a MeasureRow. For each measure that table shows the power, the fraction, or
 * both. classLevels chooses the window of at most seven levels shown around the current one.
 */
#include "measure/power_forms.h"

#include <algorithm>

#include "canvas/translatable.h"
#include "measure/exact_value.h"
#include "measure/measure_table.h"

namespace trevanos {

std::string superscript(int n)
{
    static const char* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    // A negative number gets the superscript minus, then its digits; 12 becomes "¹²".
    if (n < 0)
        return "⁻" + superscript(-n);
    std::string s;
    for (const char c : std::to_string(n))
        s += digits[c - '0'];
    return s;
}

namespace {

// base to the power e, the exponent left out where it is 1.
std::string pw(const std::string& base, int e) { return e == 1 ? base : base + superscript(e); }

}  // namespace

LevelPowers powersAt(const Figure& figure, int nivel)
{
    // Level 1 and the limit's row (nivel 0) get empty texts, so their cells show the exact
    // fraction alone.
    if (nivel <= 1)
        return {};
    const int n = nivel;
    // Most figures grow from their first level, so their exponent is nivel − 1: the snowflake's
    // level 7 gives 3·4⁶ pieces of l/3⁶.
    const int k = n - 1;
    switch (figure.id) {
    case FigureId::Copo:
        return {"3·" + pw("4", k), "l/" + pw("3", k), "3·" + pw("(4/3)", k) + "·l",
                "(8/5 − 3/5·" + pw("(4/9)", k) + ")·A₁"};
    case FigureId::Anticopo:
        return {"3·" + pw("4", k), "l/" + pw("3", k), "3·" + pw("(4/3)", k) + "·l",
                "(2/5 + 3/5·" + pw("(4/9)", k) + ")·A₁"};
    case FigureId::Sierpinski:
        // The Sierpinski figure leaves its total empty, so its total shows only the fraction.
        return {pw("4", n + 1), "l·√2/" + pw("2", n + 2), "", "(5/12 − 7/24·" + pw("(1/4)", n) + ")·l²"};
    case FigureId::Dragon:
        return {pw("2", n), "l/" + pw("(√2)", n), pw("(√2)", n) + "·l", ""};
    case FigureId::Hilbert:
        return {pw("4", n) + " − 1", "l/" + pw("2", n), "(" + pw("4", n) + " − 1)/" + pw("2", n) + "·l", ""};
    case FigureId::Mandelbrot:
        return {"4·" + pw("8", k), "l/" + pw("4", k), "4·" + pw("2", k) + "·l", ""};
    case FigureId::Arbol:
        return {pw("2", n + 1) + " − 2", pw("(2/3)", k) + "·l", "9·(" + pw("(4/3)", n) + " − 1)·l", ""};
    case FigureId::Alfombra:
        return {pw("8", n), "l/" + pw("3", n), "4·l + 4/5·(" + pw("(8/3)", n) + " − 1)·l", pw("(8/9)", n) + "·l²"};
    }
    // A figure id not in the switch falls through to empty texts.
    return {};
}

namespace {

// The power, and after it the fraction where that is short enough to read
// at a glance; the fraction alone where there is no power.
std::string bothForms(const std::string& power, const std::string& exact, bool withFraction)
{
    // No power: the fraction alone. A power equal to the fraction, or one whose fraction is not
    // wanted, is written once.
    if (power.empty())
        return withSideSymbol(exact);
    if (!withFraction || exact == power)
        return withSideSymbol(power);
    return withSideSymbol(power + " = " + exact);
}

}  // namespace

std::vector<std::string> classCells(const MeasureRow& r)
{
    // Piece counts are written whole and ungrouped in the core's marks; the limit has "∞".
    const std::string pieces = r.limit() ? "∞" : wholeNumber(static_cast<long long>(r.pieces), kCoreMarks);
    return {
        r.limit() ? "∞" : std::to_string(r.nivel),
        bothForms(r.powers.pieces, pieces, true),
        bothForms(r.powers.piece, r.exactPiece, r.exactPiece.size() <= 12),
        bothForms(r.powers.total, r.exactTotal, false),
        bothForms(r.powers.area, r.exactArea, false),
    };
}

std::vector<std::string> classHeaders()
{
    return {QT_TRANSLATE_NOOP("Medidas", "Nivel"), QT_TRANSLATE_NOOP("Medidas", "Piezas"),
            //: One piece's length, exact, in the projected table.
            QT_TRANSLATE_NOOP("Medidas", "Pieza"),
            //: The perimeter or the length of every piece together, exact.
            QT_TRANSLATE_NOOP("Medidas", "Total"),
            //: The area, exact.
            QT_TRANSLATE_NOOP("Medidas", "Área")};
}

LevelSpan classLevels(int levels, int nivel)
{
    constexpr int kLevelRows = 7;
    // Centres the window on nivel and clamps it inside 1..levels. With 10 levels and nivel 5 it
    // shows 2 to 8; with nivel 10 it shows 4 to 10; with 4 levels it shows 1 to 4.
    const int first = std::clamp(nivel - kLevelRows / 2, 1, std::max(1, levels - kLevelRows + 1));
    return {first, std::min(levels, first + kLevelRows - 1)};
}

}  // namespace trevanos
