#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/seeded_random.h"
#include "maps/map_set.h"

namespace trevanos {

// A place on the game's board: the regular polygons lie on the circle of
// radius 1 around (0, 0), y growing downwards as on the screen.
struct ChaosPoint {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(ChaosPoint, ChaosPoint) = default;
};

// Which targets the die may not name after the one it named last.
enum class ChaosRule {
    Any,          // every target, every time
    NoRepeat,     // not the same one twice in a row
    NotOpposite,  // not the one opposite it, where the targets are even in number around
};

inline constexpr int kMinVertices = 3;
inline constexpr int kMaxVertices = 8;

// How the game is played: the polygon's corners (moved anywhere or not),
// whether the middles of its sides and its centre are targets too, how far
// each move goes and the die's rule.
struct ChaosSetup {
    std::vector<ChaosPoint> vertices;
    bool midpoints = false;
    bool centre = false;
    // The new point lies this fraction of the way from the point to the target:
    // 1/2 moves half the way.
    double ratio = 0.5;
    ChaosRule rule = ChaosRule::Any;
    // A set of maps played instead of the polygon (the fern's): each throw
    // chooses a map by its probability, and the point goes where the map
    // takes it. The targets are the maps' fixed points, where each map pulls
    // the point; the corners, ratio, rule, middles and centre play no part.
    std::optional<MapSet> maps;
};

// A set's maps as they act on the board: the set fitted in the square around
// the circle the polygons lie in, y down.
std::vector<AffineMap> boardMaps(const MapSet& set);

// The corners of the regular polygon of n sides, the first at the top (or, with
// an even number of sides, the top side level), numbered clockwise.
std::vector<ChaosPoint> regularPolygon(int n);

// The targets in the order the die numbers them: round the polygon, a
// side's middle after its first corner, the centre last.
std::vector<ChaosPoint> targetsOf(const ChaosSetup& setup);

// The fraction of the way at which the n copies of a regular polygon, each
// shrunk towards one corner, just touch: 1/2 for the triangle and the square,
// (√5 − 1)/2 for the pentagon. Each copy keeps 1 − ratio of the size.
double touchingRatio(int n);

// The die thrown for a number of targets: six faces shared out alike where
// six is a multiple of it (1-2, 3-4, 5-6 for three), else as many faces as
// targets.
int dieFaces(int targets);
// The target (from 0) a face (from 1) names.
int targetOfFace(int face, int targets);

// The target the rule forbids after the target `last`, if any.
std::optional<int> forbiddenAfter(const ChaosSetup& setup, int targets, int last);
// Whether the rule can be kept with these targets: "not the opposite" needs
// an even number of them round the polygon.
bool ruleApplies(const ChaosSetup& setup);

// One throw and its move: the face shown, the throws before it that named a
// forbidden target, the target, and the segment from the point to the new one.
struct ChaosMove {
    int face = 0;
    int rethrows = 0;
    int target = 0;
    ChaosPoint from;
    ChaosPoint to;
};

// A point left on the board, with the target that placed it.
// Kept small, as millions are kept to draw again.
struct ChaosDot {
    float x = 0;
    float y = 0;
    std::uint8_t target = 0;
};

// The points a game keeps at most: past them the picture no longer changes
// to the eye, and "Hasta que pare" stops.
inline constexpr std::int64_t kMaxDots = 10'000'000;

// The game being played: the same seed and setup give the same moves on every
// machine. The first point is the targets' middle.
class ChaosGame {
public:
    ChaosGame(ChaosSetup setup, std::uint64_t seed);

    const ChaosSetup& setup() const { return setup_; }
    const std::vector<ChaosPoint>& targets() const { return targets_; }
    // What the board frames: the targets, and for a set of maps the square
    // its points fall in, which its fixed points do not fill.
    std::vector<ChaosPoint> framed() const;
    std::uint64_t seed() const { return seed_; }

    // Plays again from the start, with this seed.
    void restart(std::uint64_t seed);
    // A new setup, played from the start with the same seed.
    void setSetup(ChaosSetup setup);

    ChaosMove move();
    // Up to this many moves, fewer where kMaxDots would be passed.
    void play(std::int64_t moves);
    bool full() const { return static_cast<std::int64_t>(dots_.size()) >= kMaxDots; }

    const std::vector<ChaosDot>& dots() const { return dots_; }
    ChaosPoint current() const { return current_; }
    const std::optional<ChaosMove>& lastMove() const { return last_; }
    // How many times each target was chosen.
    const std::vector<std::int64_t>& counts() const { return counts_; }

private:
    ChaosSetup setup_;
    std::vector<ChaosPoint> targets_;
    std::vector<AffineMap> maps_;      // on the board, for a set of maps
    std::vector<double> cumulative_;   // their chances added up
    std::uint64_t seed_;
    SeededRandom random_;
    ChaosPoint current_;
    std::optional<ChaosMove> last_;
    std::vector<ChaosDot> dots_;
    std::vector<std::int64_t> counts_;
};

// The share of the first triangle left after n levels of Sierpinski's
// triangle: (3/4)ⁿ.
double triangleAreaLeft(int levels);

}  // namespace trevanos
