#include <cmath>

#include "figures/figures.h"

namespace trevanos {

namespace {

void rl(Surface& s, Int16 dx, Int16 dy)
{
    s.rline(static_cast<float>(dx.value()), static_cast<float>(dy.value()));
}

}  // namespace

void sierpinski(Surface& s, Int16 p, Int16 q)
{
    s.pset(1260, 5);
    s.rline(6000, 0, kBlack);
    s.rline(0, 6000, kBlack);
    s.rline(-6000, 0, kBlack);
    s.rline(0, -6000, kBlack);

    // The step is rounded once here, so deep levels no longer span the frame
    // exactly: they stop short at level 6 and overrun it at 7 and 8.
    const double w = p.value() / std::pow(2.0, q.value());
    const Int16 x0 = Int16::fromDouble(1260 + std::floor(w / 2 + 0.5));
    const Int16 y0 = Int16::fromDouble(6005 - std::floor(w / 4 + 0.5));
    s.pset(static_cast<float>(x0.value()), static_cast<float>(y0.value()));
    const Int16 h = Int16::fromDouble(std::floor(w / 4 + 0.5));

    ha(s, h, q);
    rl(s, h, -h);
    hb(s, h, q);
    rl(s, -h, -h);
    hc(s, h, q);
    rl(s, -h, h);
    hd(s, h, q);
    rl(s, h, h);
}

namespace {

// The copies are marked only for a surface that follows them; every other
// drawing gets the recursion without the marks, as fast as it was before them.
template <bool Marks>
struct SierpinskiQuarters {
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

// Each quarter is four smaller quarters joined by two diagonals of the step p and
// one straight stroke of 2p along its own side.
template <bool Marks>
void SierpinskiQuarters<Marks>::qa(Surface& s, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    const Int16 k = q - 1;
    mark(s, q, 0);
    qa(s, p, k);
    rl(s, p, -p);
    mark(s, q, 1);
    qb(s, p, k);
    mark(s, q, -1);
    rl(s, p * 2, 0);
    mark(s, q, 2);
    qd(s, p, k);
    rl(s, p, p);
    mark(s, q, 3);
    qa(s, p, k);
}

template <bool Marks>
void SierpinskiQuarters<Marks>::qb(Surface& s, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    const Int16 k = q - 1;
    mark(s, q, 0);
    qb(s, p, k);
    rl(s, -p, -p);
    mark(s, q, 1);
    qc(s, p, k);
    mark(s, q, -1);
    rl(s, 0, -(p * 2));
    mark(s, q, 2);
    qa(s, p, k);
    rl(s, p, -p);
    mark(s, q, 3);
    qb(s, p, k);
}

template <bool Marks>
void SierpinskiQuarters<Marks>::qc(Surface& s, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    const Int16 k = q - 1;
    mark(s, q, 0);
    qc(s, p, k);
    rl(s, -p, p);
    mark(s, q, 1);
    qd(s, p, k);
    mark(s, q, -1);
    rl(s, -(p * 2), 0);
    mark(s, q, 2);
    qb(s, p, k);
    rl(s, -p, -p);
    mark(s, q, 3);
    qc(s, p, k);
}

template <bool Marks>
void SierpinskiQuarters<Marks>::qd(Surface& s, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    const Int16 k = q - 1;
    mark(s, q, 0);
    qd(s, p, k);
    rl(s, p, p);
    mark(s, q, 1);
    qa(s, p, k);
    mark(s, q, -1);
    rl(s, 0, p * 2);
    mark(s, q, 2);
    qc(s, p, k);
    rl(s, -p, p);
    mark(s, q, 3);
    qd(s, p, k);
}

}  // namespace

void ha(Surface& s, Int16 p, Int16 q)
{
    if (s.followsCopies())
        SierpinskiQuarters<true>::qa(s, p, q);
    else
        SierpinskiQuarters<false>::qa(s, p, q);
}

void hb(Surface& s, Int16 p, Int16 q)
{
    if (s.followsCopies())
        SierpinskiQuarters<true>::qb(s, p, q);
    else
        SierpinskiQuarters<false>::qb(s, p, q);
}

void hc(Surface& s, Int16 p, Int16 q)
{
    if (s.followsCopies())
        SierpinskiQuarters<true>::qc(s, p, q);
    else
        SierpinskiQuarters<false>::qc(s, p, q);
}

void hd(Surface& s, Int16 p, Int16 q)
{
    if (s.followsCopies())
        SierpinskiQuarters<true>::qd(s, p, q);
    else
        SierpinskiQuarters<false>::qd(s, p, q);
}

}  // namespace trevanos
