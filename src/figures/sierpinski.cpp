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

// Each quarter is four smaller quarters joined by two diagonals of the step p and
// one straight stroke of 2p along its own side.
void ha(Surface& s, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    const Int16 k = q - 1;
    s.copyBegins(q.value(), 0);
    ha(s, p, k);
    rl(s, p, -p);
    s.copyBegins(q.value(), 1);
    hb(s, p, k);
    s.copyBegins(q.value(), -1);
    rl(s, p * 2, 0);
    s.copyBegins(q.value(), 2);
    hd(s, p, k);
    rl(s, p, p);
    s.copyBegins(q.value(), 3);
    ha(s, p, k);
}

void hb(Surface& s, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    const Int16 k = q - 1;
    s.copyBegins(q.value(), 0);
    hb(s, p, k);
    rl(s, -p, -p);
    s.copyBegins(q.value(), 1);
    hc(s, p, k);
    s.copyBegins(q.value(), -1);
    rl(s, 0, -(p * 2));
    s.copyBegins(q.value(), 2);
    ha(s, p, k);
    rl(s, p, -p);
    s.copyBegins(q.value(), 3);
    hb(s, p, k);
}

void hc(Surface& s, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    const Int16 k = q - 1;
    s.copyBegins(q.value(), 0);
    hc(s, p, k);
    rl(s, -p, p);
    s.copyBegins(q.value(), 1);
    hd(s, p, k);
    s.copyBegins(q.value(), -1);
    rl(s, -(p * 2), 0);
    s.copyBegins(q.value(), 2);
    hb(s, p, k);
    rl(s, -p, -p);
    s.copyBegins(q.value(), 3);
    hc(s, p, k);
}

void hd(Surface& s, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    const Int16 k = q - 1;
    s.copyBegins(q.value(), 0);
    hd(s, p, k);
    rl(s, p, p);
    s.copyBegins(q.value(), 1);
    ha(s, p, k);
    s.copyBegins(q.value(), -1);
    rl(s, 0, p * 2);
    s.copyBegins(q.value(), 2);
    hc(s, p, k);
    rl(s, -p, p);
    s.copyBegins(q.value(), 3);
    hd(s, p, k);
}

}  // namespace trevanos
