#include "generator/generator_overlap.h"

#include <cmath>
#include <numbers>

#include "generator/generator_curve.h"

namespace trevanos {

namespace {

// Distances below this are a touch, not a gap: far below the shortest piece
// of level 3 and far above the rounding of the points.
constexpr double kEps = 1e-9;
// The most strokes a level beyond the third may have to be looked at: every
// pair is compared, and the window does it on every change.
constexpr std::int64_t kOverlapStrokes = 1024;

double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
double length(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }
Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
bool same(Point a, Point b) { return length(a, b) <= kEps; }

// The signed distance of c from the line through a and b.
double side(Point a, Point b, Point c) { return cross(a, b, c) / length(a, b); }

// Where a path passes through a point: the way it came from and the way it goes.
struct Pass {
    Point back;
    Point ahead;
};

// Two passes through one point cross where the second's ways lie on
// different sides of the first: one in each of the angles the first's two
// ways cut the plane into. A shared way is a shared stretch, found apart.
bool passesCross(Pass p, Pass q)
{
    constexpr double kTurn = 2 * std::numbers::pi;
    const double start = std::atan2(p.back.y, p.back.x);
    const auto angle = [&](Point u) {
        const double a = std::fmod(std::atan2(u.y, u.x) - start + 2 * kTurn, kTurn);
        return a;
    };
    const double split = angle(p.ahead);
    const double a = angle(q.back);
    const double b = angle(q.ahead);
    const auto edge = [&](double t) { return t < 1e-9 || t > kTurn - 1e-9 || std::fabs(t - split) < 1e-9; };
    if (edge(a) || edge(b))
        return false;
    return (a < split) != (b < split);
}

bool sharedStretch(Point a, Point b, Point c, Point d)
{
    if (std::fabs(side(a, b, c)) > kEps || std::fabs(side(a, b, d)) > kEps)
        return false;
    const double len = length(a, b);
    const auto along = [&](Point p) { return ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / len; };
    const double lo = std::max(0.0, std::min(along(c), along(d)));
    const double hi = std::min(len, std::max(along(c), along(d)));
    return hi - lo > kEps;
}

bool properCrossing(Point a, Point b, Point c, Point d)
{
    const double d1 = side(a, b, c), d2 = side(a, b, d), d3 = side(c, d, a), d4 = side(c, d, b);
    const auto clear = [](double v) { return std::fabs(v) > kEps; };
    return clear(d1) && clear(d2) && clear(d3) && clear(d4) && (d1 < 0) != (d2 < 0) && (d3 < 0) != (d4 < 0);
}

bool inside(Point p, Point a, Point b)
{
    if (std::fabs(side(a, b, p)) > kEps)
        return false;
    const double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / length(a, b);
    return t > kEps && t < length(a, b) - kEps;
}

}  // namespace

std::string Overlap::sentence() const { return wording().spanish(); }

Wording Overlap::wording() const
{
    switch (kind) {
    case Kind::Share:
        return {QT_TRANSLATE_NOOP("Generador", "Desde el nivel %1 hay trozos que se solapan: la dimensión calculada "
                                               "es solo una cota superior."),
                {std::to_string(nivel)}};
    case Kind::Cross:
        return {QT_TRANSLATE_NOOP("Generador", "Desde el nivel %1 la curva se cruza consigo misma: la dimensión "
                                               "calculada es solo una cota superior."),
                {std::to_string(nivel)}};
    case Kind::None:
        break;
    }
    return {};
}

Overlap::Kind overlapOf(const std::vector<Point>& v, bool closed)
{
    const std::size_t m = v.size() - 1;  // segments
    const auto next = [&](std::size_t k) { return closed ? (k + 1) % m : k + 1; };
    const auto adjacent = [&](std::size_t i, std::size_t j) { return j == i + 1 || (closed && i == 0 && j == m - 1); };
    bool crossing = false;
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = i + 1; j < m; ++j) {
            const Point a = v[i], b = v[i + 1], c = v[j], d = v[j + 1];
            if (adjacent(i, j)) {
                // Turning straight back runs over the stroke just drawn.
                const Point corner = j == i + 1 ? b : a;
                const Point u = minus(j == i + 1 ? a : b, corner);
                const Point w = minus(j == i + 1 ? d : c, corner);
                const double sine = (u.x * w.y - u.y * w.x) / (std::hypot(u.x, u.y) * std::hypot(w.x, w.y));
                if (std::fabs(sine) < 1e-9 && u.x * w.x + u.y * w.y > 0)
                    return Overlap::Kind::Share;
                continue;
            }
            if (sharedStretch(a, b, c, d))
                return Overlap::Kind::Share;
            crossing = crossing || properCrossing(a, b, c, d);
        }
    }
    if (crossing)
        return Overlap::Kind::Cross;
    // Where the path comes back to a point it passed: a corner on a corner, or
    // a corner on the middle of a stroke.
    const std::size_t first = closed ? 0 : 1;
    const auto passAt = [&](std::size_t k) {
        const std::size_t before = k == 0 ? m - 1 : k - 1;
        return Pass{minus(v[before], v[k]), minus(v[k + 1 == v.size() ? 1 : k + 1], v[k])};
    };
    for (std::size_t k = first; k < m; ++k) {
        const Pass p = passAt(k);
        for (std::size_t l = k + 1; l < m; ++l)
            if (same(v[k], v[l]) && passesCross(p, passAt(l)))
                return Overlap::Kind::Cross;
        for (std::size_t j = 0; j < m; ++j) {
            if (j == k || next(j) == k || (!closed && j + 1 == k))
                continue;
            if (inside(v[k], v[j], v[j + 1]) &&
                passesCross(p, Pass{minus(v[j], v[k]), minus(v[j + 1], v[k])}))
                return Overlap::Kind::Cross;
        }
    }
    return Overlap::Kind::None;
}

Overlap findOverlap(const Generator& g)
{
    const Curve curve(g);
    // Every pair of strokes is compared, so the deeper levels are looked at
    // only while they stay small; levels 2 and 3 always are.
    for (int nivel = 2; nivel <= kMaxGeneratorLevel && (nivel <= 3 || strokesAt(g, nivel) <= kOverlapStrokes);
         ++nivel) {
        std::vector<Point> polyline;
        curve.walk(nivel, [&](Point a, Point b) {
            if (polyline.empty())
                polyline.push_back(a);
            polyline.push_back(b);
        });
        if (const Overlap::Kind kind = overlapOf(polyline, closed(g.initiator)); kind != Overlap::Kind::None)
            return {kind, nivel};
    }
    return {};
}

}  // namespace trevanos
