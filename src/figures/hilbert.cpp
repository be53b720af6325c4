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

// Each quarter is four smaller quarters joined by three strokes of the step p.
void hha(Surface& s, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    const Int16 k = q - 1;
    s.copyBegins(q.value(), 0);
    hhd(s, p, k);
    s.copyBegins(q.value(), -1);
    rl(s, -p, 0);
    s.copyBegins(q.value(), 1);
    hha(s, p, k);
    s.copyBegins(q.value(), -1);
    rl(s, 0, p);
    s.copyBegins(q.value(), 2);
    hha(s, p, k);
    s.copyBegins(q.value(), -1);
    rl(s, p, 0);
    s.copyBegins(q.value(), 3);
    hhb(s, p, k);
}

void hhb(Surface& s, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    const Int16 k = q - 1;
    s.copyBegins(q.value(), 0);
    hhc(s, p, k);
    s.copyBegins(q.value(), -1);
    rl(s, 0, -p);
    s.copyBegins(q.value(), 1);
    hhb(s, p, k);
    s.copyBegins(q.value(), -1);
    rl(s, p, 0);
    s.copyBegins(q.value(), 2);
    hhb(s, p, k);
    s.copyBegins(q.value(), -1);
    rl(s, 0, p);
    s.copyBegins(q.value(), 3);
    hha(s, p, k);
}

void hhc(Surface& s, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    const Int16 k = q - 1;
    s.copyBegins(q.value(), 0);
    hhb(s, p, k);
    s.copyBegins(q.value(), -1);
    rl(s, p, 0);
    s.copyBegins(q.value(), 1);
    hhc(s, p, k);
    s.copyBegins(q.value(), -1);
    rl(s, 0, -p);
    s.copyBegins(q.value(), 2);
    hhc(s, p, k);
    s.copyBegins(q.value(), -1);
    rl(s, -p, 0);
    s.copyBegins(q.value(), 3);
    hhd(s, p, k);
}

void hhd(Surface& s, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    const Int16 k = q - 1;
    s.copyBegins(q.value(), 0);
    hha(s, p, k);
    s.copyBegins(q.value(), -1);
    rl(s, 0, p);
    s.copyBegins(q.value(), 1);
    hhd(s, p, k);
    s.copyBegins(q.value(), -1);
    rl(s, -p, 0);
    s.copyBegins(q.value(), 2);
    hhd(s, p, k);
    s.copyBegins(q.value(), -1);
    rl(s, 0, -p);
    s.copyBegins(q.value(), 3);
    hhc(s, p, k);
}

}  // namespace trevanos
