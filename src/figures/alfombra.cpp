#include "figures/figures.h"

namespace trevanos {

namespace {

float twips(Int16 v) { return static_cast<float>(v.value()); }

// The vertical lines from `bottom` to `top` one twip apart, from .. last
// inclusive, as a loop over them would draw them; it would overflow stepping
// past the largest 16-bit value, once its lines are drawn.
void columns(Surface& s, Int16 from, Int16 last, Int16 bottom, Int16 top, const Rgb* colour = nullptr)
{
    if (colour)
        s.columns(twips(from), twips(last), twips(bottom), twips(top), *colour);
    else
        s.columns(twips(from), twips(last), twips(bottom), twips(top));
    if (from <= last)
        (void)(last + 1);
}

// A solid square is painted as vertical lines one twip apart, x .. x + p inclusive.
void paint(Surface& s, Int16 x, Int16 y, Int16 p, Rgb colour) { columns(s, x, x + p, y, y - p, &colour); }

// The ninth of side t at column i and row j of the square at (x, y) is piece
// `piece` of the call at depth q: the eight around the hole are the copies.
void markNinth(Surface& s, Int16 q, int piece, Int16 x, Int16 y, Int16 t, int i, int j)
{
    const Int16 left = x + t * i;
    const Int16 bottom = y - t * j;
    s.copyBegins(q.value(), piece);
    s.copyCovers(q.value(), twips(left), twips(left + t), twips(bottom), twips(bottom - t));
}

}  // namespace

void alfombra(Surface& s, Int16 p, Int16 q)
{
    const Int16 x = 1260;
    const Int16 y = 6005;

    const float top = static_cast<float>((Int16(6005) - p).value());
    columns(s, 1260, Int16(1260) + p, 6005, Int16(6005) - p);

    if (q == 1) {
        // Twice the truncated third, not (2p)/3: the lines fall at 3260 and 5260.
        const Int16 t = p / 3;
        const auto fx = [](Int16 v) { return static_cast<float>((Int16(1260) + v).value()); };
        const auto fy = [](Int16 v) { return static_cast<float>((Int16(6005) - v).value()); };
        s.setDrawWidth(2);
        s.line(fx(t), 6005, fx(t), top, kSkyBlue);
        s.line(fx(t * 2), 6005, fx(t * 2), top, kSkyBlue);
        s.line(1260, fy(t), fx(p), fy(t), kSkyBlue);
        s.line(1260, fy(t * 2), fx(p), fy(t * 2), kSkyBlue);
        s.setDrawWidth(1);
    }
    if (q > 0)
        cuadradopb(s, x, y, p, q);
}

void cuadradob(Surface& s, Int16 x, Int16 y, Int16 p, Int16 q)
{
    if (q <= 0)
        return;
    paint(s, x, y, p, kWhite);
}

// Punches the centre ninth of the square and, below the last level, the holes of
// its eight other ninths: bottom row, middle row, top row, each left to right.
// Sub-squares are anchored at the bottom-left corner, so what the truncated
// thirds lose gathers at the right and top edges.
void cuadradopb(Surface& s, Int16 x, Int16 y, Int16 p, Int16 q)
{
    const Int16 t = p / 3;
    if (q == 1) {
        // The level before is a solid square: the ninths are its copies. Most
        // calls are these, so the marks are skipped whole where nobody follows them.
        if (s.followsCopies()) {
            int piece = 0;
            for (int j = 0; j <= 2; ++j)
                for (int i = 0; i <= 2; ++i)
                    if (i != 1 || j != 1)
                        markNinth(s, q, piece++, x, y, t, i, j);
            s.copyBegins(q.value(), -1);
        }
        columns(s, x + t, x + t * 2, y - t, y - t * 2, &kWhite);
        return;
    }
    const Int16 k = q - 1;
    const bool marks = s.followsCopies();
    for (Int16 j = 0; j <= 2; j += 1) {
        if (marks)
            markNinth(s, q, j.value(), x, y, t, j.value(), 0);
        cuadradopb(s, x + j * t, y, t, k);
    }
    if (marks)
        markNinth(s, q, 3, x, y, t, 0, 1);
    cuadradopb(s, x, y - t, t, k);
    s.copyBegins(q.value(), -1);
    cuadradob(s, x + t, y - t, t, k);
    if (marks)
        markNinth(s, q, 4, x, y, t, 2, 1);
    cuadradopb(s, x + t * 2, y - t, t, k);
    for (Int16 j = 0; j <= 2; j += 1) {
        if (marks)
            markNinth(s, q, 5 + j.value(), x, y, t, j.value(), 2);
        cuadradopb(s, x + j * t, y - t * 2, t, k);
    }
}

}  // namespace trevanos
