#include <array>
#include <cmath>
#include <cstdint>

#include "figures/figures.h"

namespace trevanos {

namespace {

Int16 folded(int p) { return Turtle::roundHalfUp(p / std::sqrt(2.0)); }

// The folded span of every span up to kSpans twips, worked out once: each of
// the figure's sixteen thousand folds would otherwise wait on a division.
constexpr int kSpans = 4096;
const std::array<std::int16_t, kSpans> kFolded = [] {
    std::array<std::int16_t, kSpans> table{};
    for (int p = 0; p < kSpans; ++p)
        table[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(folded(p).value());
    return table;
}();

Int16 fold(Int16 p)
{
    const int v = p.value();
    if (static_cast<unsigned>(v) < kSpans)
        return kFolded[static_cast<std::size_t>(v)];
    return folded(v);
}

}  // namespace

void dragon(Turtle& t, Int16 p, Int16 q)
{
    t.rumbo = 0;
    const Int16 x = Int16(4200) - p / 2;
    const Int16 y = Int16(4200) - p / 4;
    t.canvas.pset(static_cast<float>(x.value()), static_cast<float>(y.value()));
    dralado(t, p, q, 1);
}

// A span becomes a right angle of two spans p/sqrt(2) long, rounded to whole
// twips. The first half always bends one way and the second the other, which is
// what makes the turns read as the paper-folding sequence.
void dralado(Turtle& t, Int16 p, Int16 q, Int16 r)
{
    if (q == 0) {
        t.Av(p);
        return;
    }
    const Int16 k = q - 1;
    const Int16 s = fold(p);
    t.gd(r * 45);
    dralado(t, s, k, 1);
    t.gi(r * 90);
    dralado(t, s, k, -1);
    t.gd(r * 45);
}

}  // namespace trevanos
