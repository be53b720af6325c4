/*
 * Turns a generator into the numbers of each level and of the limit: how many segments there are
 * and of which lengths, the total length, and the area for a closed figure that does not run over
 * itself. Lengths are tracked as Pieces grouped by length. Each level is built from the last by
 * scaling the still-replaced pieces by the generator's ratios, while kept pieces move to a fixed
 * list and never change again. Exact forms, fractions with an optional √2, go along until a step
 * cannot find or combine one, and are then dropped. generatorNumbers fills the levels, and
 * generatorTable turns them into rows for the shared measure table, ending with limitRow.
 */
#include "generator/generator_numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "generator/exact_guess.h"
#include "generator/generator_curve.h"

namespace trevanos {

namespace {

// Segments of one length, in units of the initiator's side; exact is empty where the length was
// not read as a surd, or where the pieces merged into it disagreed.
struct Piece {
    double length;
    std::int64_t count;
    std::optional<Surd> exact;
};

// The generator's segments grouped by length, kept ones apart.
struct Ratios {
    std::vector<Piece> replaced;
    std::vector<Piece> kept;
};

// Sorts by length and folds a piece into the group before it when they differ by at most 1e-9 of
// its length, adding the counts. The group keeps an exact form only where every piece folded in
// had the same fraction and the same √2 flag.
void merge(std::vector<Piece>& pieces)
{
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.length < b.length; });
    std::vector<Piece> merged;
    for (const Piece& p : pieces) {
        if (!merged.empty() && p.length - merged.back().length <= 1e-9 * p.length) {
            Piece& m = merged.back();
            m.count += p.count;
            if (!p.exact || !m.exact || p.exact->f != m.exact->f || p.exact->root2 != m.exact->root2)
                m.exact.reset();
        } else {
            merged.push_back(p);
        }
    }
    pieces = std::move(merged);
}

Ratios ratiosOf(const Generator& g)
{
    Ratios r;
    const std::vector<double> lengths = segmentRatios(g);
    // Keep-marked segments go to kept, and segments with any other mark go to replaced, each with
    // count 1 and the surd guessSurd reads from its ratio.
    for (std::size_t i = 0; i < lengths.size(); ++i)
        (g.marks[i] == Mark::Keep ? r.kept : r.replaced).push_back({lengths[i], 1, guessSurd(lengths[i])});
    merge(r.replaced);
    merge(r.kept);
    return r;
}

// Multiplies every piece by every ratio, so lengths and counts multiply: 3 pieces of 1 scaled by a
// ratio {1/3, count 4} give 12 pieces of 1/3. A product is exact only where both factors are.
std::vector<Piece> scaled(const std::vector<Piece>& pieces, const std::vector<Piece>& by)
{
    std::vector<Piece> out;
    for (const Piece& p : pieces)
        for (const Piece& r : by) {
            std::optional<Surd> exact;
            if (p.exact && r.exact)
                exact = times(*p.exact, *r.exact);
            out.push_back({p.length * r.length, p.count * r.count, exact});
        }
    merge(out);
    return out;
}

// Adds count × fraction into a plain sum or a √2 sum. One inexact piece, or arithmetic that yields
// no fraction, leaves the whole total without an exact form.
std::optional<ExactValue> exactTotal(const std::vector<Piece>& pieces)
{
    std::optional<Fraction> plain = Fraction(0), root2 = Fraction(0);
    for (const Piece& p : pieces) {
        if (!p.exact)
            return std::nullopt;
        std::optional<Fraction>& sum = p.exact->root2 ? root2 : plain;
        const auto part = times(p.exact->f, Fraction(p.count));
        sum = sum && part ? plus(*sum, *part) : std::nullopt;
    }
    if (!plain || !root2)
        return std::nullopt;
    ExactValue v;
    // The plain term is written when it is nonzero or when there is no √2 term, so a total of zero
    // still has one term.
    if (plain->num != 0 || root2->num == 0)
        v.terms.push_back({*plain, Unit::L});
    if (root2->num != 0)
        v.terms.push_back({*root2, Unit::LRoot2});
    return v;
}

// The level's area from the cross product of each stroke the curve walks; taking the absolute
// value makes it the same in either direction of travel.
double shoelace(const Curve& curve, int nivel)
{
    double twice = 0;
    curve.walk(nivel, [&](Point a, Point b) { twice += a.x * b.y - b.x * a.y; });
    return std::fabs(twice) / 2;
}

// Each level adds, on every replaced piece, the area between the generator
// and its chord times the piece's length squared: outward on a plain piece,
// inward on a mirrored one. The exact areas follow from that where the
// generator's area and its squared ratios are fractions of the initiator's
// own unit: l² for the square, A₁ = √3/4·l² for the triangle.
class AreaSeries {
public:
    // For the snowflake's generator with its peak at (1/2, √3/6), twice comes to −√3/18, so the
    // bump is √3/36, which is 1/9 of A₁. Its four plain ratios of 1/3 give plain = 4/9.
    AreaSeries(const Generator& g, Unit unit) : unit_(unit)
    {
        const std::vector<Point> p = g.points();
        double twice = 0;
        for (std::size_t i = 0; i + 1 < p.size(); ++i)
            twice += p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
        // The polyline and the chord back go clockwise round a bump on the
        // left, so its signed area is negative.
        const double bump = -twice / 2 / unitValue(unit, 1);
        std::optional<Fraction> b = guessFraction(bump);
        const std::vector<double> r = segmentRatios(g);
        std::optional<Fraction> plain = Fraction(0), mirrored = Fraction(0);
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (g.marks[i] == Mark::Keep)
                continue;
            std::optional<Fraction>& sum = g.marks[i] == Mark::Mirror ? mirrored : plain;
            const auto square = guessFraction(r[i] * r[i]);
            sum = sum && square ? plus(*sum, *square) : std::nullopt;
        }
        bump_ = b;
        plain_ = plain;
        mirrored_ = mirrored;
        const std::int64_t sides = static_cast<std::int64_t>(initiatorPoints(g.initiator).size()) - 1;
        // Level 1 is the initiator itself: area 1 in its own unit, and sides pieces of length 1
        // whose squares sum to sides.
        area_ = Fraction(1);
        up_ = Fraction(sides);  // Σ length² over the plain replaced pieces
        down_ = Fraction(0);
    }

    std::optional<ExactValue> current() const
    {
        if (!area_)
            return std::nullopt;
        return times(*area_, unit_);
    }

    // Adds the bump times the net squared length of the replaced pieces, then splits their total
    // squared length into plain and mirrored shares for the next level. For the snowflake, area
    // becomes 1 + 1/9·3 = 4/3, then up becomes 4/3, then area becomes 4/3 + 4/27 = 40/27. Once a
    // fraction is missing, area_ empties and stays empty.
    void next()
    {
        if (!area_ || !bump_ || !plain_ || !mirrored_ || !up_ || !down_) {
            area_.reset();
            return;
        }
        const auto net = plus(*up_, Fraction(-down_->num, down_->den));
        const auto added = net ? times(*bump_, *net) : std::nullopt;
        area_ = added ? plus(*area_, *added) : std::nullopt;
        const auto all = plus(*up_, *down_);
        up_ = all ? times(*plain_, *all) : std::nullopt;
        down_ = all ? times(*mirrored_, *all) : std::nullopt;
    }

private:
    Unit unit_;
    std::optional<Fraction> bump_, plain_, mirrored_, area_, up_, down_;
};

// Where the levels lead: the replaced part of the length is multiplied by
// the sum of the replaced ratios at every level, and the kept part only adds.
MeasureRow limitRow(const Generator& g, const GeneratorNumbers& numbers, double l)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const std::vector<double> r = segmentRatios(g);
    // grows sums the replaced ratios, and stays sums the kept ones.
    double grows = 0, stays = 0;
    int kept = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (g.marks[i] == Mark::Keep) {
            stays += r[i];
            ++kept;
        } else {
            grows += r[i];
        }
    }
    const GeneratorLevel& last = numbers.levels.back();
    const int copies = numbers.dimension.pieces;
    MeasureRow limit;
    // There are infinitely many segments once the dimension counts at least two copies, or one
    // copy while kept pieces pile up; otherwise the last level's count stands.
    limit.pieces = copies >= 2 || (copies == 1 && kept > 0) ? kInf : static_cast<double>(last.pieces);
    if (numbers.dimension.value) {
        limit.exactPiece = "0";
    } else {
        limit.piece = last.lengths.front().length * l;
        limit.exactPiece = last.lengths.front().exact ? last.lengths.front().exact->text() : "";
    }
    const double sides = static_cast<double>(initiatorPoints(g.initiator).size() - 1);
    // Tolerances of 1e-12 decide whether the replaced ratios sum to more than 1, to 1, or to less.
    // At 1 with kept pieces, each level adds the same kept length, so the total has no bound.
    if (grows > 1 + 1e-12 || (grows >= 1 - 1e-12 && kept > 0)) {
        limit.exactTotal = "∞";
        limit.total = kInf;
    } else if (grows >= 1 - 1e-12) {
        limit.total = last.total * l;
        limit.exactTotal = last.exactTotal ? last.exactTotal->text() : "";
    } else {
        // Below 1, the kept lengths form the series sides·stays·(1 + grows + grows² + …). One side
        // with stays 0.5 and grows 0.25 tends to 0.5/0.75 = 2/3 of l.
        limit.total = sides * stays / (1 - grows) * l;
    }
    return limit;
}

}  // namespace

GeneratorNumbers generatorNumbers(const Generator& g)
{
    GeneratorNumbers out;
    out.dimension = dimensionOf(g);
    out.overlap = findOverlap(g);
    const bool closedFigure = closed(g.initiator);
    if (!closedFigure)
        out.noArea = QT_TRANSLATE_NOOP("Generador", "El iniciador es un segmento: la curva no encierra ningún área.");
    else if (out.overlap.found())
        out.noArea = QT_TRANSLATE_NOOP("Generador", "La curva se corta o se solapa consigo misma: el área que "
                                                     "encierra no está bien definida.");
    const bool withArea = out.noArea.empty();

    const Ratios ratios = ratiosOf(g);
    const Curve curve(g);
    const std::int64_t sides = static_cast<std::int64_t>(initiatorPoints(g.initiator).size()) - 1;
    std::vector<Piece> growing{{1.0, sides, Surd{Fraction(1), false}}};
    std::vector<Piece> fixed;
    // The triangle's areas are counted in A₁ and the square's in l². For a segment, withArea is
    // false, so the series is never read.
    AreaSeries series(g, g.initiator == Initiator::Triangle ? Unit::A1 : Unit::L2);
    const int top = highestLevel(g);
    for (int n = 1; n <= top; ++n) {
        std::vector<Piece> all = growing;
        all.insert(all.end(), fixed.begin(), fixed.end());
        merge(all);
        GeneratorLevel level;
        level.nivel = n;
        for (const Piece& p : all) {
            level.pieces += p.count;
            level.total += p.length * static_cast<double>(p.count);
            level.lengths.push_back(
                {p.length, p.count, p.exact ? std::optional<ExactValue>(p.exact->exact()) : std::nullopt});
        }
        level.exactTotal = exactTotal(all);
        if (withArea) {
            level.area = shoelace(curve, n);
            // The series is taken only where it agrees with the points: a
            // figure that touches itself deeper down would part from it.
            if (const auto exact = series.current();
                exact && std::fabs(exact->value(1) - *level.area) <= 1e-9 * std::max(1.0, *level.area))
                level.exactArea = exact;
            // next runs after current, so level n reads the area after n − 1 replacements.
            series.next();
        }
        out.levels.push_back(std::move(level));
        // Kept children are taken from growing before it is replaced, so each replaced piece
        // yields its kept and its replaced children once per level.
        std::vector<Piece> newlyKept = scaled(growing, ratios.kept);
        fixed.insert(fixed.end(), newlyKept.begin(), newlyKept.end());
        merge(fixed);
        growing = scaled(growing, ratios.replaced);
    }
    return out;
}

MeasureTable generatorTable(const Generator& g, const GeneratorNumbers& numbers, double l)
{
    MeasureTable t;
    FigureFacts& f = t.facts;
    f.figure = nullptr;  // a pupil's generator is none of the built-in figures
    f.l = l;
    f.lMeaning = g.initiator == Initiator::Segment ? QT_TRANSLATE_NOOP("Medidas", "la distancia entre los extremos")
                                                    : QT_TRANSLATE_NOOP("Medidas", "el lado del iniciador");
    f.piecesName = QT_TRANSLATE_NOOP("Medidas", "segmentos");
    f.totalName = closed(g.initiator) ? QT_TRANSLATE_NOOP("Medidas", "perímetro") : QT_TRANSLATE_NOOP("Medidas", "longitud");
    if (numbers.noArea.empty())
        f.areaFormula = QT_TRANSLATE_NOOP("Medidas", "calculada nivel a nivel con la fórmula del área de Gauss");
    f.dimension = similarityOf(numbers.dimension);
    f.note = numbers.dimension.value ? "Dimensión: " + numbers.dimension.equation + ", " + numbers.dimension.solution + "."
                                     : numbers.dimension.noDimension;
    if (numbers.overlap.found())
        f.note += " " + numbers.overlap.sentence();
    for (const GeneratorLevel& level : numbers.levels) {
        MeasureRow r;
        r.nivel = level.nivel;
        r.pieces = static_cast<double>(level.pieces);
        // merge sorted lengths ascending, so front is the shortest piece.
        const PieceLength& shortest = level.lengths.front();
        r.piece = shortest.length * l;
        r.exactPiece = shortest.exact ? shortest.exact->text() : "";
        r.total = level.total * l;
        r.exactTotal = level.exactTotal ? level.exactTotal->text() : "";
        if (level.area) {
            r.area = *level.area * l * l;
            // ≈ marks an area known only as a number.
            r.exactArea = level.exactArea ? level.exactArea->text() : "≈";
        }
        t.rows.push_back(std::move(r));
    }
    t.rows.push_back(limitRow(g, numbers, l));
    return t;
}

}  // namespace trevanos
