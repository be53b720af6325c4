/*
 * Supplies each figure's measures in two ways. factsOf fills what holds at every level: Spanish
 * words marked with QT_TRANSLATE_NOOP for a later layer to translate, formulas in n as display
 * strings, the area limit as an ExactValue, and the similarity dimension. exactAt computes one
 * level's counts and lengths from integer powers, building exact fractions of the units so that no
 * rounding enters before a caller evaluates them at l. Similarity turns its copy count and scale
 * into a number and into the formula shown beside it.
 */
#include "measure/figure_model.h"

#include <cmath>
#include <stdexcept>

#include "canvas/translatable.h"

namespace trevanos {

// For the snowflake, 4 copies at scale 3 give log 4 / log 3 ≈ 1.2619. For the tree, log 2 / log
// 1.5 ≈ 1.7095.
double Similarity::value() const { return std::log(static_cast<double>(n)) / std::log(s); }

std::string logOf(const std::string& number)
{
    return number.find('/') == std::string::npos ? "log " + number : "log (" + number + ")";
}

// n is written with std::to_string and s from its text, so √2 prints as the sign rather than as a
// decimal.
std::string Similarity::formula() const { return logOf(std::to_string(n)) + " / " + logOf(sText); }

namespace {

ExactValue sum(Term a, Term b) { return ExactValue{{a, b}}; }

}  // namespace

FigureFacts factsOf(const Figure& figure)
{
    FigureFacts f;
    f.figure = &figure;
    f.l = figure.p.value();
    // Every figure fills its words and formulas here. A figure with no area leaves areaFormula
    // empty and areaLimit unset, as the dragon, the Hilbert curve and the tree do.
    switch (figure.id) {
    case FigureId::Copo:
    case FigureId::Anticopo:
        f.lMeaning = QT_TRANSLATE_NOOP("Medidas", "el lado del triángulo");
        f.piecesName = QT_TRANSLATE_NOOP("Medidas", "segmentos");
        // Formulas with no words are plain strings, not marked for translation. Those that hold
        // words, such as the Sierpinski piece, are marked.
        f.piecesFormula = "3·4ⁿ⁻¹";
        f.pieceFormula = "ℓ/3ⁿ⁻¹";
        f.totalName = QT_TRANSLATE_NOOP("Medidas", "perímetro");
        f.totalFormula = "3·ℓ·(4/3)ⁿ⁻¹";
        // The fields, in order, are the copies, the scale, the scale as text, and the sentence on
        // how.
        f.dimension = {4, 3.0, "3", QT_TRANSLATE_NOOP("Medidas", "cada lado se cambia por 4 lados, cada uno la tercera parte de largo")};
        if (figure.id == FigureId::Copo) {
            f.areaFormula = QT_TRANSLATE_NOOP("Medidas", "A₁·(8/5 − 3/5·(4/9)ⁿ⁻¹), con A₁ = √3·ℓ²/4");
            // The limit is kept exact as 8/5 of A₁, to be evaluated at l by ExactValue::value.
            f.areaLimit = times(Fraction(8, 5), Unit::A1);
            f.note = QT_TRANSLATE_NOOP("Medidas",
                "Cada nivel multiplica por 4 los segmentos y divide su longitud entre 3: el perímetro se "
                "multiplica por 4/3 y crece sin límite, pero el área, que gana triángulos cada vez más "
                "pequeños, no pasa de 8/5 del triángulo inicial.");
        } else {
            f.areaFormula = QT_TRANSLATE_NOOP("Medidas", "A₁·(2/5 + 3/5·(4/9)ⁿ⁻¹), con A₁ = √3·ℓ²/4");
            f.areaLimit = times(Fraction(2, 5), Unit::A1);
            f.note = QT_TRANSLATE_NOOP("Medidas",
                "Los segmentos y el perímetro crecen igual que en el cristal de nieve, pero cada diente "
                "quita área: el perímetro no tiene límite y el área baja hacia 2/5 del triángulo inicial.");
        }
        break;
    case FigureId::Sierpinski:
        f.lMeaning = QT_TRANSLATE_NOOP("Medidas", "el lado del cuadrado");
        f.piecesName = QT_TRANSLATE_NOOP("Medidas", "segmentos");
        f.piecesFormula = "4ⁿ⁺¹";
        f.pieceFormula = QT_TRANSLATE_NOOP("Medidas", "h·√2 las diagonales y 2h las rectas, con h = ℓ/2ⁿ⁺²");
        f.totalName = QT_TRANSLATE_NOOP("Medidas", "longitud");
        f.totalFormula = "h·(8·(4ⁿ − 1)/3 + √2·(8·4ⁿ + 4)/3)";
        f.areaFormula = "ℓ²·(5/12 − 7/24·(1/4)ⁿ)";
        f.areaLimit = times(Fraction(5, 12), Unit::L2);
        f.dimension = {4, 2.0, "2", QT_TRANSLATE_NOOP("Medidas", "cada cuarto de la curva son 4 cuartos, cada uno de la mitad de tamaño")};
        f.note = QT_TRANSLATE_NOOP("Medidas",
            "Cada nivel multiplica por 4 los segmentos y los hace la mitad de largos: la longitud se "
            "duplica y crece sin límite, la curva pasa cada vez más cerca de todos los puntos del "
            "cuadrado y el área que encierra se acerca a 5/12 de él.");
        break;
    case FigureId::Dragon:
        f.lMeaning = QT_TRANSLATE_NOOP("Medidas", "la distancia entre los extremos");
        f.piecesName = QT_TRANSLATE_NOOP("Medidas", "segmentos");
        f.piecesFormula = "2ⁿ";
        f.pieceFormula = "ℓ/(√2)ⁿ";
        f.totalName = QT_TRANSLATE_NOOP("Medidas", "longitud");
        f.totalFormula = "ℓ·(√2)ⁿ";
        f.dimension = {2, std::sqrt(2.0), "√2", QT_TRANSLATE_NOOP("Medidas", "cada segmento se cambia por 2, cada uno con la longitud dividida entre √2")};
        f.note = QT_TRANSLATE_NOOP("Medidas",
            "Cada nivel duplica los segmentos y divide su longitud entre √2: la longitud se multiplica por √2 y crece "
            "sin límite mientras la curva llena una región del plano; su borde tiene dimensión ≈ 1,5236.");
        break;
    case FigureId::Hilbert:
        f.lMeaning = QT_TRANSLATE_NOOP("Medidas", "el lado del cuadrado");
        f.piecesName = QT_TRANSLATE_NOOP("Medidas", "segmentos");
        f.piecesFormula = "4ⁿ − 1";
        f.pieceFormula = "ℓ/2ⁿ";
        f.totalName = QT_TRANSLATE_NOOP("Medidas", "longitud");
        f.totalFormula = "(4ⁿ − 1)·ℓ/2ⁿ";
        f.dimension = {4, 2.0, "2", QT_TRANSLATE_NOOP("Medidas", "la curva son 4 curvas, cada una de la mitad de tamaño")};
        f.note = QT_TRANSLATE_NOOP("Medidas",
            "Cada nivel multiplica casi por 4 los segmentos y los hace la mitad de largos: la longitud casi "
            "se duplica y crece sin límite, y la curva pasa cada vez más cerca de todos los puntos del "
            "cuadrado.");
        break;
    case FigureId::Mandelbrot:
        f.lMeaning = QT_TRANSLATE_NOOP("Medidas", "el lado del cuadrado");
        f.piecesName = QT_TRANSLATE_NOOP("Medidas", "segmentos");
        f.piecesFormula = "4·8ⁿ⁻¹";
        f.pieceFormula = "ℓ/4ⁿ⁻¹";
        f.totalName = QT_TRANSLATE_NOOP("Medidas", "perímetro");
        f.totalFormula = "4·ℓ·2ⁿ⁻¹";
        f.areaFormula = "ℓ²";
        f.areaLimit = times(Fraction(1), Unit::L2);
        f.dimension = {8, 4.0, "4", QT_TRANSLATE_NOOP("Medidas", "cada lado se cambia por 8 lados, cada uno la cuarta parte de largo")};
        f.note = QT_TRANSLATE_NOOP("Medidas",
            "Cada nivel multiplica por 8 los segmentos y divide su longitud entre 4: el perímetro se "
            "duplica y crece sin límite, pero el área no cambia, porque cada diente hacia fuera tiene "
            "su muesca igual hacia dentro.");
        break;
    case FigureId::Arbol:
        f.lMeaning = QT_TRANSLATE_NOOP("Medidas", "la rama corta de la primera horquilla");
        f.piecesName = QT_TRANSLATE_NOOP("Medidas", "ramas");
        f.piecesFormula = "2ⁿ⁺¹ − 2";
        f.pieceFormula = QT_TRANSLATE_NOOP("Medidas", "ℓ·(2/3)ⁿ⁻¹ la rama corta del último nivel; la larga, el doble");
        f.totalName = QT_TRANSLATE_NOOP("Medidas", "longitud de todas las ramas");
        f.totalFormula = "9·ℓ·((4/3)ⁿ − 1)";
        f.dimension = {2, 1.5, "3/2", QT_TRANSLATE_NOOP("Medidas", "de cada horquilla salen 2 árboles, cada uno de 2/3 del tamaño")};
        // The tree draws each branch twice, and measureDrawn reads this to set up its measuring
        // surface.
        f.passes = 2;
        f.note = QT_TRANSLATE_NOOP("Medidas",
            "Cada nivel duplica las ramas nuevas y las hace 2/3 de largas: las ramas nuevas suman 4/3 de "
            "las anteriores, así que la longitud total crece sin límite.");
        break;
    case FigureId::Alfombra:
        f.lMeaning = QT_TRANSLATE_NOOP("Medidas", "el lado del cuadrado");
        f.piecesName = QT_TRANSLATE_NOOP("Medidas", "cuadrados");
        f.piecesFormula = "8ⁿ";
        f.pieceFormula = "ℓ/3ⁿ";
        f.totalName = QT_TRANSLATE_NOOP("Medidas", "perímetro, contando el de los agujeros");
        f.totalFormula = "4·ℓ + 4/5·ℓ·((8/3)ⁿ − 1)";
        f.areaFormula = "ℓ²·(8/9)ⁿ";
        // The carpet's area tends to zero, so it is kept as 0·l², which text writes as "0".
        f.areaLimit = times(Fraction(0), Unit::L2);
        f.dimension = {8, 3.0, "3", QT_TRANSLATE_NOOP("Medidas", "cada cuadrado se cambia por 8 cuadrados, cada uno con la tercera parte de lado")};
        f.note = QT_TRANSLATE_NOOP("Medidas",
            "Cada nivel multiplica por 8 los cuadrados y divide su lado entre 3: el área que queda se "
            "multiplica por 8/9 y tiende a 0, mientras el borde de los agujeros crece sin límite.");
        break;
    }
    return f;
}

LevelExact exactAt(const Figure& figure, int nivel)
{
    // The range is checked before any power is taken, so no exponent below zero reaches power.
    if (nivel < 1 || nivel > figure.maximum)
        throw std::invalid_argument("nivel fuera de 1..máximo");
    const int n = nivel;
    LevelExact e;
    e.nivel = n;
    switch (figure.id) {
    case FigureId::Copo:
    case FigureId::Anticopo: {
        // Worked at n = 2: three is 3, four is 4 and nine is 9. That gives 12 pieces of l/3, a
        // total of 12/3·l, and the snowflake's area (72 − 12)/45 = 4/3·A₁, matching the formula's
        // 8/5 − 3/5·4/9.
        const std::int64_t three = power(3, n - 1);
        const std::int64_t four = power(4, n - 1);
        const std::int64_t nine = power(9, n - 1);
        e.pieces = 3 * four;
        e.piece = times(Fraction(1, three), Unit::L);
        e.total = times(Fraction(3 * four, three), Unit::L);
        // Both areas are the formulas' brackets put over the common denominator 5·9ⁿ⁻¹, since
        // (4/9)ⁿ⁻¹ = 4ⁿ⁻¹/9ⁿ⁻¹.
        e.area = figure.id == FigureId::Copo ? times(Fraction(8 * nine - 3 * four, 5 * nine), Unit::A1)
                           : times(Fraction(2 * nine + 3 * four, 5 * nine), Unit::A1);
        break;
    }
    case FigureId::Sierpinski: {
        const std::int64_t four = power(4, n);
        // h = l/den is the unit step, so diagonals are h·√2 and straight strokes 2h. At n = 1, den
        // is 8: 16 pieces, a total of l + 3/2·l·√2, and an area of 33/96·l², matching the
        // formula's 5/12 − 7/96.
        const std::int64_t den = power(2, n + 2);  // l/h
        e.pieces = 4 * four;
        e.piece = times(Fraction(1, den), Unit::LRoot2);
        e.otherPiece = times(Fraction(2, den), Unit::L);
        e.total = sum({Fraction(8 * (four - 1), 3 * den), Unit::L}, {Fraction(8 * four + 4, 3 * den), Unit::LRoot2});
        e.area = times(Fraction(10 * four - 7, 24 * four), Unit::L2);
        break;
    }
    case FigureId::Dragon: {
        e.pieces = power(2, n);
        // (√2)ⁿ is a power of 2 for even n and 2^((n−1)/2)·√2 for odd n. At n = 3, the piece is
        // l/(2√2) = l·√2/4 and the total is 2·l·√2.
        if (n % 2 == 0) {
            e.piece = times(Fraction(1, power(2, n / 2)), Unit::L);
            e.total = times(Fraction(power(2, n / 2)), Unit::L);
        } else {
            e.piece = times(Fraction(1, power(2, (n + 1) / 2)), Unit::LRoot2);
            e.total = times(Fraction(power(2, (n - 1) / 2)), Unit::LRoot2);
        }
        break;
    }
    case FigureId::Hilbert: {
        // At n = 2: 15 pieces of l/4, for a total of 15/4·l.
        const std::int64_t two = power(2, n);
        e.pieces = two * two - 1;
        e.piece = times(Fraction(1, two), Unit::L);
        e.total = times(Fraction(two * two - 1, two), Unit::L);
        break;
    }
    case FigureId::Mandelbrot:
        // At n = 2: 32 pieces of l/4 and a perimeter of 8·l, while the area stays l² at every
        // level.
        e.pieces = 4 * power(8, n - 1);
        e.piece = times(Fraction(1, power(4, n - 1)), Unit::L);
        e.total = times(Fraction(4 * power(2, n - 1)), Unit::L);
        e.area = times(Fraction(1), Unit::L2);
        break;
    case FigureId::Arbol: {
        // At n = 2: 6 branches, the short ones l·2/3 and the long ones l·4/3, for a total of 9·(16
        // − 9)/9 = 7·l, matching the formula's 9·ℓ·((4/3)² − 1). That formula is put over 3ⁿ so
        // the fraction stays integer.
        const std::int64_t three = power(3, n);
        e.pieces = power(2, n + 1) - 2;
        e.piece = times(Fraction(power(2, n - 1), power(3, n - 1)), Unit::L);
        e.otherPiece = times(Fraction(power(2, n), power(3, n - 1)), Unit::L);
        e.total = times(Fraction(9 * (power(4, n) - three), three), Unit::L);
        break;
    }
    case FigureId::Alfombra: {
        // At n = 1: 8 squares of side l/3 and a perimeter of (48 + 32)/15 = 16/3·l, that is 4·l
        // plus the hole's 4/3·l. The area is 8/9·l².
        const std::int64_t three = power(3, n);
        const std::int64_t eight = power(8, n);
        e.pieces = eight;
        e.piece = times(Fraction(1, three), Unit::L);
        e.total = times(Fraction(16 * three + 4 * eight, 5 * three), Unit::L);
        e.area = times(Fraction(eight, power(9, n)), Unit::L2);
        break;
    }
    }
    return e;
}

}  // namespace trevanos
