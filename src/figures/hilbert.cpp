#include <cmath>

#include "figures/figures.h"

namespace trevanos {

namespace {

void rl(Surface& s, Int16 dx, Int16 dy)
{
    s.rline(static_cast<float>(dx.value()), static_cast<float>(dy.value()));
}

float f(Int16 v) { return static_cast<float>(v.value()); }

}  // namespace

// Every length here derives from the frame's side of 6000, so p is not read.
void hilbert(Surface& s, Int16 /*p*/, Int16 q)
{
    s.pset(1260, 5);
    s.rline(6000, 0, kBlack);
    s.rline(0, 6000, kBlack);
    s.rline(-6000, 0, kBlack);
    s.rline(0, -6000, kBlack);
    s.pset(4260, 3005);

    const Int16 step = Int16::fromDouble(std::floor(6000 / std::pow(2.0, q.value()) + 0.5));

    // The grid is laid from the frame's left and top edges and the curve from its
    // top-right corner, so from level 5 on, where the rounded step no longer
    // divides 6000, the vertical strokes drift off the middle of the cells.
    const Int16 lastX = Int16(7260) - step;
    for (Int16 c = step + 1260; c <= lastX; c += step)
        s.line(f(c), 5, f(c), 6005, kSkyBlue);
    const Int16 lastY = Int16(6005) - step;
    for (Int16 d = step + 5; d <= lastY; d += step)
        s.line(1260, f(d), 7260, f(d), kSkyBlue);

    s.pset(f(Int16(7260) - step / 2), f(Int16(5) + step / 2));
    hha(s, step, q);
}

namespace {

// The copies are marked only for a surface that follows them; every other
// drawing gets the recursion without the marks, as fast as it was before them.
template <bool Marks>
struct HilbertQuarters {
    static void qa(Surface& s, Int16 p, Int16 q);
    static void qb(Surface& s, Int16 p, Int16 q);
    static void qc(Surface& s, Int16 p, Int16 q);
    static void qd(Surface& s, Int16 p, Int16 q);
    static void mark(Surface& s, Int16 q, int piece)
    {
        if constexpr (Marks)
            s.copyBegins(q.value(), piece);
    }
};

// Each quarter is four smaller quarters joined by three strokes of the step p.
template <bool Marks>
void HilbertQuarters<Marks>::qa(Surface& s, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    const Int16 k = q - 1;
    mark(s, q, 0);
    qd(s, p, k);
    mark(s, q, -1);
    rl(s, -p, 0);
    mark(s, q, 1);
    qa(s, p, k);
    mark(s, q, -1);
    rl(s, 0, p);
    mark(s, q, 2);
    qa(s, p, k);
    mark(s, q, -1);
    rl(s, p, 0);
    mark(s, q, 3);
    qb(s, p, k);
}

template <bool Marks>
void HilbertQuarters<Marks>::qb(Surface& s, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    const Int16 k = q - 1;
    mark(s, q, 0);
    qc(s, p, k);
    mark(s, q, -1);
    rl(s, 0, -p);
    mark(s, q, 1);
    qb(s, p, k);
    mark(s, q, -1);
    rl(s, p, 0);
    mark(s, q, 2);
    qb(s, p, k);
    mark(s, q, -1);
    rl(s, 0, p);
    mark(s, q, 3);
    qa(s, p, k);
}

template <bool Marks>
void HilbertQuarters<Marks>::qc(Surface& s, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    const Int16 k = q - 1;
    mark(s, q, 0);
    qb(s, p, k);
    mark(s, q, -1);
    rl(s, p, 0);
    mark(s, q, 1);
    qc(s, p, k);
    mark(s, q, -1);
    rl(s, 0, -p);
    mark(s, q, 2);
    qc(s, p, k);
    mark(s, q, -1);
    rl(s, -p, 0);
    mark(s, q, 3);
    qd(s, p, k);
}

template <bool Marks>
void HilbertQuarters<Marks>::qd(Surface& s, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    const Int16 k = q - 1;
    mark(s, q, 0);
    qa(s, p, k);
    mark(s, q, -1);
    rl(s, 0, p);
    mark(s, q, 1);
    qd(s, p, k);
    mark(s, q, -1);
    rl(s, -p, 0);
    mark(s, q, 2);
    qd(s, p, k);
    mark(s, q, -1);
    rl(s, 0, -p);
    mark(s, q, 3);
    qc(s, p, k);
}

}  // namespace

void hha(Surface& s, Int16 p, Int16 q)
{
    if (s.followsCopies())
        HilbertQuarters<true>::qa(s, p, q);
    else
        HilbertQuarters<false>::qa(s, p, q);
}

void hhb(Surface& s, Int16 p, Int16 q)
{
    if (s.followsCopies())
        HilbertQuarters<true>::qb(s, p, q);
    else
        HilbertQuarters<false>::qb(s, p, q);
}

void hhc(Surface& s, Int16 p, Int16 q)
{
    if (s.followsCopies())
        HilbertQuarters<true>::qc(s, p, q);
    else
        HilbertQuarters<false>::qc(s, p, q);
}

void hhd(Surface& s, Int16 p, Int16 q)
{
    if (s.followsCopies())
        HilbertQuarters<true>::qd(s, p, q);
    else
        HilbertQuarters<false>::qd(s, p, q);
}

}  // namespace trevanos
