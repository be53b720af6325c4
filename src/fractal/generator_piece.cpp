/*
 * Chooses the segment of a level that a pupil enlarges and continues on the paper, and traces what
 * it turns into at the next level. generatorPiece walks the level's marked segments and prefers
 * the first replaced one lying along a direction of the paper's lines. Failing that, it takes the
 * first replaced one, flagged to be shown turned. When every segment is kept, it falls back on the
 * initiator's first side. pieceReplaced then lays the generator's polyline onto the chosen
 * segment, flipped across it for a mirrored mark.
 */
#include "fractal/generator_piece.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "generator/generator_curve.h"

namespace trevanos {

GeneratorPiece generatorPiece(const Generator& g, int nivel, WorksheetGrid grid)
{
    // The directions of the paper's lines: every quarter turn on squared
    // paper, every sixth of a turn on isometric paper lying down.
    const double step = grid == WorksheetGrid::Isometric ? std::numbers::pi / 3 : std::numbers::pi / 2;
    std::optional<GeneratorPiece> along;
    std::optional<GeneratorPiece> any;
    // The piece a pupil continues must be one the next level replaces.
    Curve(g).walkMarked(nivel, [&](Point a, Point b, Mark mark) {
        // Once a piece along the paper is found, the later segments are skipped, and kept segments
        // are never chosen.
        if (along || mark == Mark::Keep)
            return;
        const GeneratorPiece piece{{{a.x, a.y}, {b.x, b.y}}, mark, false};
        const double angle = std::atan2(b.y - a.y, b.x - a.x);
        // The angle is rounded to the nearest multiple of step. On isometric paper the step is
        // 60°, so a stroke at 120° matches and one at 90° does not.
        if (std::abs(angle - std::round(angle / step) * step) < 1e-6)
            along = piece;
        else if (!any)
            any = GeneratorPiece{piece.segment, mark, true};
    });
    if (along)
        return *along;
    if (any)
        return *any;
    // This is reached only when no segment of the level is replaced; the initiator's first two
    // corners give the piece.
    const std::vector<Point> corners = initiatorPoints(g.initiator);
    return {{{corners[0].x, corners[0].y}, {corners[1].x, corners[1].y}}, Mark::Keep, false};
}

std::vector<PageLine> pieceReplaced(const Generator& g, const GeneratorPiece& piece)
{
    if (piece.mark == Mark::Keep)
        return {piece.segment};
    const PagePoint a = piece.segment.p1;
    const double dx = piece.segment.dx();
    const double dy = piece.segment.dy();
    // A mirrored mark negates the generator's y, reflecting the copy across the piece.
    const double flip = piece.mark == Mark::Mirror ? -1.0 : 1.0;
    std::vector<PageLine> lines;
    PagePoint from = a;
    const std::vector<Point> points = g.points();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point& p = points[i];
        // Generator point (x, y) is taken in a frame where (0,0) and (1,0) are the piece's ends.
        // For a piece from (0,0) to (2,0), the point (0.5, 0.5) lands at (1, 1), or at (1, −1)
        // when mirrored. The last point is set to p2 exactly so that rounding leaves no gap.
        const PagePoint to = i + 1 == points.size()
                                 ? piece.segment.p2
                                 : a + PagePoint{dx * p.x - dy * flip * p.y, dy * p.x + dx * flip * p.y};
        lines.push_back({from, to});
        from = to;
    }
    return lines;
}

}  // namespace trevanos
