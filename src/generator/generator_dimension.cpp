/*
 * Turns a generator's segment lengths into its similarity dimension and the texts that show it.
 * dimensionOf keeps only the replaced segments' ratios and rejects the cases with no dimension. It
 * then groups equal ratios into the equation and takes the closed form log N / log(1/r) when one
 * ratio remains, or solveDimension's bisection otherwise. similarityOf restates the result as N
 * copies s times smaller.
 */
#include "generator/generator_dimension.h"

#include <algorithm>
#include <cmath>

#include "canvas/translatable.h"
#include "generator/exact_guess.h"
#include "measure/figure_model.h"
#include "measure/number_text.h"

namespace trevanos {

namespace {

// Relative tolerance, so ratios that are equal but for rounding share one group in the equation.
bool sameRatio(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(a, b); }

// The ratio as exactly as it can be told: 1/3 read from 0.333… is 1/3.
double cleaned(double r)
{
    if (const auto s = guessSurd(r))
        return s->value();
    return r;
}

}  // namespace

std::vector<double> segmentRatios(const Generator& g)
{
    const std::vector<Point> p = g.points();
    std::vector<double> r;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        r.push_back(std::hypot(p[i + 1].x - p[i].x, p[i + 1].y - p[i].y));
    return r;
}

double solveDimension(const std::vector<double>& ratios)
{
    // This is Σ rᵢᴰ − 1. At D = 0 it is the piece count minus 1, and it falls as D grows.
    const auto excess = [&](double d) {
        double sum = -1;
        for (const double r : ratios)
            sum += std::pow(r, d);
        return sum;
    };
    double lo = 0;
    double hi = 1;
    // Doubles hi until the sum drops to 1 or below, so the root lies between lo and hi.
    while (excess(hi) > 0 && hi < 1e6)
        hi *= 2;
    // For four ratios of 1/3 the excess is 1/3 at D = 1 and −5/9 at D = 2, and halving closes on
    // 1.2619.
    while (hi - lo > 1e-13 * std::max(1.0, hi)) {
        const double mid = (lo + hi) / 2;
        // Once the midpoint can no longer differ from an end in floating point, further halving
        // makes no progress.
        if (mid <= lo || mid >= hi)
            break;
        (excess(mid) > 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

GeneratorDimension dimensionOf(const Generator& g)
{
    GeneratorDimension d;
    const std::vector<double> all = segmentRatios(g);
    std::vector<double> ratios;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (g.marks[i] != Mark::Keep)
            ratios.push_back(all[i]);
    d.pieces = static_cast<int>(ratios.size());
    if (ratios.empty()) {
        d.noDimension = QT_TRANSLATE_NOOP("Generador", "Ningún segmento se sustituye: la figura no cambia de un nivel al siguiente.");
        return d;
    }
    // Ratios within 1e-12 of 1 count as 1, so a piece that is the whole generator gives no
    // dimension.
    if (*std::max_element(ratios.begin(), ratios.end()) >= 1 - 1e-12) {
        d.noDimension = QT_TRANSLATE_NOOP("Generador", "Un segmento que se sustituye mide tanto como el generador "
                                                        "entero o más: las copias no se achican y no hay dimensión de "
                                                        "semejanza.");
        return d;
    }
    // Equal ratios together, longest first: "2·(1/3)ᴰ + (1/4)ᴰ = 1".
    std::vector<std::pair<double, int>> groups;
    std::vector<double> sorted = ratios;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    for (const double r : sorted) {
        if (!groups.empty() && sameRatio(groups.back().first, r))
            ++groups.back().second;
        else
            groups.emplace_back(r, 1);
    }
    for (const auto& [r, count] : groups) {
        if (!d.equation.empty())
            d.equation += " + ";
        d.equation += (count > 1 ? std::to_string(count) + "·" : "") + "(" + ratioText(r) + ")ᴰ";
    }
    d.equation += " = 1";
    d.oneRatio = groups.size() == 1;
    if (d.oneRatio) {
        const double r = cleaned(groups.front().first);
        d.ratio = r;
        // With four pieces of 1/3 this gives D = log 4 / log 3 ≈ 1.2619.
        d.value = std::log(static_cast<double>(d.pieces)) / std::log(1 / r);
        d.solution = "D = " + logOf(std::to_string(d.pieces)) + " / " + logOf(ratioText(1 / r)) + " ≈ " +
                     decimalComma(*d.value, 4);
    } else {
        d.value = solveDimension(ratios);
        d.solution = "D ≈ " + decimalComma(*d.value, 4);
    }
    return d;
}

Similarity similarityOf(const GeneratorDimension& d)
{
    // A single replaced piece gives log 1 / log(1/r) = 0, so it lands here and is reported as one
    // copy of scale 1.
    if (!d.value || *d.value <= 0)
        return {d.pieces, 1.0, std::string(1, '1'),
                d.noDimension.empty() ? "una sola copia no da dimensión de semejanza" : d.noDimension};
    Similarity s;
    s.n = d.pieces;
    // With several ratios, N^(1/D) is the single ratio that would give the same D; for example, 4
    // pieces with D = 1.2619 give s = 3.
    s.s = d.oneRatio ? 1 / d.ratio : std::pow(static_cast<double>(d.pieces), 1 / *d.value);
    s.sText = ratioText(s.s);
    if (d.oneRatio)
        s.how = "cada segmento se cambia por " + std::to_string(d.pieces) + ", cada uno con la longitud dividida entre " +
                s.sText;
    else
        s.how = "las " + std::to_string(d.pieces) + " copias tienen tamaños distintos: D resuelve " + d.equation +
                ", como " + std::to_string(d.pieces) + " copias con el tamaño dividido entre " + s.sText;
    return s;
}

}  // namespace trevanos
