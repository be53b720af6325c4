/*
 * Applies a pupil's edits to a copy of the generator and passes each result through
 * checkGenerator. Each edit therefore yields either a generator the file format accepts, or the
 * reason it would not. Inner point i is the generator's point i + 1, and segment s runs from point
 * s to point s + 1; this fixes where each insert and erase lands in inner and in marks.
 */
#include "generator/generator_edit.h"

#include <cmath>

#include "generator/generator_file.h"

namespace trevanos {

namespace {

Edited checked(Generator g)
{
    GeneratorRead read = checkGenerator(std::move(g));
    return {std::move(read.generator), std::move(read.why)};
}

bool inner(const Generator& g, int point) { return point >= 0 && point < static_cast<int>(g.inner.size()); }

double squared(Point a, Point b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

}  // namespace

Point snapped(const Lattice& lattice, Point p)
{
    const double step = 1.0 / lattice.divisions;
    if (lattice.kind == LatticeKind::Free)
        return p;
    if (lattice.kind == LatticeKind::Square)
        return {std::round(p.x / step) * step, std::round(p.y / step) * step};
    const double rise = step * std::sqrt(3.0) / 2;
    const double row = std::round(p.y / rise);
    Point best{};
    double nearest = INFINITY;
    // Because rows are shifted, the nearest row need not hold the nearest point, so the rows on
    // either side are tried too. With 2 divisions, (0.3, 0.4) snaps to (0.25, 0.433) on row 1
    // rather than (0.5, 0) on row 0.
    for (const double r : {row - 1, row, row + 1}) {
        // Odd rows, negative ones included, are shifted half a step.
        const double shift = std::fmod(std::fabs(r), 2.0) == 1.0 ? step / 2 : 0.0;
        const Point q{std::round((p.x - shift) / step) * step + shift, r * rise};
        if (const double d = squared(p, q); d < nearest) {
            nearest = d;
            best = q;
        }
    }
    // -0 written to a file would read back as 0 and fail the round trip.
    return {best.x + 0.0, best.y + 0.0};
}

Edited insertPoint(const Generator& g, int segment, Point p)
{
    // An index out of range gives no generator and no reason.
    if (segment < 0 || segment >= g.segments())
        return {std::nullopt, {}};
    Generator out = g;
    // Inserted at inner index s, the point becomes point s + 1 and splits segment s; the copied
    // mark goes in at s, so both halves carry it.
    out.inner.insert(out.inner.begin() + segment, p);
    out.marks.insert(out.marks.begin() + segment, g.marks[static_cast<std::size_t>(segment)]);
    return checked(std::move(out));
}

Edited movePoint(const Generator& g, int point, Point p)
{
    if (!inner(g, point))
        return {std::nullopt, {}};
    Generator out = g;
    out.inner[static_cast<std::size_t>(point)] = p;
    return checked(std::move(out));
}

Edited deletePoint(const Generator& g, int point)
{
    if (!inner(g, point))
        return {std::nullopt, {}};
    Generator out = g;
    out.inner.erase(out.inner.begin() + point);
    // Erasing mark i + 1 leaves mark i on the joined segment.
    out.marks.erase(out.marks.begin() + point + 1);
    return checked(std::move(out));
}

Generator withMark(Generator g, int segment, Mark m)
{
    if (segment >= 0 && segment < g.segments())
        g.marks[static_cast<std::size_t>(segment)] = m;
    return g;
}

Mark nextMark(Mark m)
{
    switch (m) {
    case Mark::Replace:
        return Mark::Keep;
    case Mark::Keep:
        return Mark::Mirror;
    case Mark::Mirror:
        break;
    }
    return Mark::Replace;
}

}  // namespace trevanos
