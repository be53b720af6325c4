#pragma once

#include <string>
#include <vector>

namespace trevanos {

// A pupil's fractal: the initiator is drawn at level 1, and every level
// replaces each replaced segment of the one before by the generator, scaled
// and turned onto it. The generator runs from (0,0) to (1,0), y upwards, and
// a bump on its left (y > 0) points out of a closed initiator, which is walked
// clockwise like the built-in snowflake and island.
enum class Initiator { Segment, Triangle, Square };

// What happens to one segment of the generator at the next level. A mirrored
// segment takes the generator reflected across itself; the mark belongs to
// the segment, not to the copy it sits in, so the sides keep alternating the
// way the dragon's do.
enum class Mark { Replace, Keep, Mirror };

// The grid the editor snaps to. Only the editor uses it; the points are free.
enum class LatticeKind { Square, Triangular, Free };

struct Lattice {
    LatticeKind kind = LatticeKind::Square;
    int divisions = 4;  // lattice steps between the generator's ends
    friend bool operator==(const Lattice&, const Lattice&) = default;
};

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

inline constexpr int kMaxSegments = 32;
inline constexpr int kMaxDivisions = 64;

struct Generator {
    std::string name;  // free text, may be empty
    Initiator initiator = Initiator::Segment;
    Lattice lattice;
    std::vector<Point> inner;  // the points between the fixed ends
    std::vector<Mark> marks;       // one per segment: inner.size() + 1

    // The whole polyline, (0,0) first and (1,0) last.
    std::vector<Point> points() const;
    int segments() const { return static_cast<int>(inner.size()) + 1; }
    friend bool operator==(const Generator&, const Generator&) = default;
};

// The initiator's corners for a side of 1, walked clockwise from (0,0); a
// closed one repeats its first corner at the end.
std::vector<Point> initiatorPoints(Initiator i);
bool closed(Initiator i);

}  // namespace trevanos
