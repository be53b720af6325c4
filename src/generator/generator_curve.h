#pragma once

#include <cstdint>
#include <vector>

#include "canvas/surface.h"
#include "generator/generator.h"

namespace trevanos {

// The deepest level the numbers and the drawing go to, whatever the budget:
// a generator that barely grows would otherwise never stop.
inline constexpr int kMaxGeneratorLevel = 30;
inline constexpr std::int64_t kStrokeBudget = 2'000'000;

// The generator ready to be laid onto segments: its points and marks.
class Curve {
public:
    explicit Curve(const Generator& g);

    // Calls visit(a, b) for every stroke of the level, in drawing order, in the
    // initiator's coordinates (side 1, y up). Every point is worked out from
    // the initiator's corners through the chain of segments above it, never by
    // adding strokes up, so the ends of consecutive strokes are the same
    // numbers and a closed figure closes exactly.
    template <class Visit>
    void walk(int nivel, Visit&& visit) const
    {
        walkMarked(nivel, [&](Point a, Point b, Mark) { visit(a, b); });
    }
    // The same strokes, each with the mark of the segment it stands for: the
    // initiator's sides are replaced, a kept segment is drawn as it is.
    template <class Visit>
    void walkMarked(int nivel, Visit&& visit) const
    {
        const std::vector<Point> corners = initiatorPoints(initiator_);
        for (std::size_t i = 0; i + 1 < corners.size(); ++i)
            expand(corners[i], corners[i + 1], Mark::Replace, nivel - 1, visit);
    }

    // The same strokes, each with the piece of the generator it lies in
    // (-1: none, at level 1 and on a kept segment): the copies of the level
    // before that make the level, numbered alike on every side.
    template <class Visit>
    void walkPieces(int nivel, Visit&& visit) const
    {
        const std::vector<Point> corners = initiatorPoints(initiator_);
        for (std::size_t c = 0; c + 1 < corners.size(); ++c) {
            if (nivel <= 1) {
                visit(corners[c], corners[c + 1], -1);
                continue;
            }
            Point from = corners[c];
            for (std::size_t i = 0; i < marks_.size(); ++i) {
                const Point to = pieceEnd(corners[c], corners[c + 1], Mark::Replace, i);
                const int piece = marks_[i] == Mark::Keep ? -1 : static_cast<int>(i);
                if (marks_[i] == Mark::Keep)
                    visit(from, to, piece);
                else
                    expand(from, to, marks_[i], nivel - 2, [&](Point a, Point b, Mark) { visit(a, b, piece); });
                from = to;
            }
        }
    }

    Initiator initiator() const { return initiator_; }

private:
    // Where piece i ends on the segment from a to b.
    Point pieceEnd(Point a, Point b, Mark mark, std::size_t i) const
    {
        if (i + 1 == marks_.size())
            return b;
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double flip = mark == Mark::Mirror ? -1.0 : 1.0;
        const Point& p = points_[i + 1];
        return {a.x + dx * p.x - dy * flip * p.y, a.y + dy * p.x + dx * flip * p.y};
    }

    template <class Visit>
    void expand(Point a, Point b, Mark mark, int depth, Visit&& visit) const
    {
        if (depth <= 0) {
            visit(a, b, mark);
            return;
        }
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double flip = mark == Mark::Mirror ? -1.0 : 1.0;
        Point from = a;
        for (std::size_t i = 0; i < marks_.size(); ++i) {
            const Point& p = points_[i + 1];
            const Point to = i + 1 == marks_.size()
                                 ? b
                                 : Point{a.x + dx * p.x - dy * flip * p.y, a.y + dy * p.x + dx * flip * p.y};
            if (marks_[i] == Mark::Keep)
                visit(from, to, Mark::Keep);
            else
                expand(from, to, marks_[i], depth - 1, visit);
            from = to;
        }
    }

    Initiator initiator_;
    std::vector<Point> points_;
    std::vector<Mark> marks_;
};

// The strokes a level draws, without drawing it; saturates at INT64_MAX.
std::int64_t strokesAt(const Generator& g, int nivel);
// The highest level (1..kMaxGeneratorLevel) whose strokes fit the budget.
int highestLevel(const Generator& g, std::int64_t budget = kStrokeBudget);

// Where the figure sits on the canvas: twips = origin + scale·(x, -y).
struct Placement {
    double scale = 1;
    double originX = 0;
    double originY = 0;
    double sideTwips() const { return scale; }  // the initiator's side, l
};

// One placement for every level, so that the figure stays put while the level
// changes: the box around the levels up to a deep one (that nearly is the
// limit), fitted and centred in the square the carpet and the Hilbert curve
// fill.
Placement placementOf(const Generator& g);

// The level as absolute lines in float twips, not rounded to whole twips:
// the built-in figures round because their turtle does, and the rounding
// bends them at deep levels; a pupil's generator has pieces far shorter
// than a twip long before the budget runs out.
void drawGenerator(const Generator& g, int nivel, const Placement& place, Surface& surface);

}  // namespace trevanos
