#include "explain/diagrams.h"

#include <cmath>

namespace trevanos {

void dpm(Surface& caja)
{
    caja.setDrawWidth(3);
    caja.pset(8400, 100);
    caja.rline(2000, 0, kRed);

    caja.pset(8400, 1200, kRed);
    caja.rline(500, 0, kRed);
    caja.rline(0, -500, kRed);
    caja.rline(500, 0, kRed);
    caja.rline(0, 1000, kRed);
    caja.rline(500, 0, kRed);
    caja.rline(0, -500, kRed);
    caja.rline(500, 0, kRed);

    // The guides come last, so they run over the red strokes at 8900 and 9400.
    caja.setDrawWidth(1);
    caja.setDrawStyle(Surface::kDotted);
    for (float x = 8400; x <= 10400; x += 500)
        caja.line(x, 100, x, 1200);
    caja.setDrawStyle(Surface::kSolid);
}

void dpdra(Surface& caja)
{
    // A leg of the right angle whose sides are 900 twips, worked out in double
    // precision and handed over in single precision, as the surface keeps it.
    // The chord is the same root times 900, not halved; in single precision the
    // three strokes of C1 close at 8400.0009765625, which shows as 8400.00.
    const float d = static_cast<float>(std::sqrt(2.0) * 900.0 / 2.0);
    const float chord = static_cast<float>(std::sqrt(2.0) * -900.0);

    caja.setDrawWidth(2);
    caja.pset(8400, 50);
    caja.rline(d, d, kRed);
    caja.rline(d, -d, kRed);
    caja.setDrawStyle(Surface::kDotted);
    caja.setDrawWidth(1);
    caja.rline(chord, 0);

    // C2 over a dotted copy of C1 and the square's fourth side.
    caja.pset(8400, 900);
    caja.rline(d, d);
    caja.rline(d, -d);
    caja.pset(8400, 900);
    caja.rline(d, 0);

    // The red C2 is drawn after its guides so that it covers them: its last
    // stroke first, then the other three from a fresh dot at the start.
    caja.setDrawStyle(Surface::kSolid);
    caja.setDrawWidth(2);
    caja.rline(d, 0, kRed);
    caja.pset(8400, 900);
    caja.rline(0, d, kRed);
    caja.rline(d, 0, kRed);
    caja.rline(0, -d, kRed);
    caja.setDrawWidth(1);
}

}  // namespace trevanos
