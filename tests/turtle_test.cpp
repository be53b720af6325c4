/*
 * Tests how a Turtle moves and turns on a Recorder. Av moves forward and re moves backward along
 * the heading, and each move becomes one relative stroke whose x and y parts are rounded
 * separately. A heading of 0 points along +x and 90 points up the screen (−y). The tests set and
 * read the heading through the Int16 handed to the constructor, so the turtle acts on that
 * variable. gi adds to the heading and gd subtracts from it, and both keep a signed remainder of a
 * whole turn.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "support/recorder.h"
#include "support/row_name.h"
#include "turtle/turtle.h"

using namespace trevanos;
using trevanos::test::Recorder;

// One expected move: heading in degrees, Av or re, length n, and the rounded displacement it
// should give.
struct Move {
    int rumbo;
    bool forward;
    int n;
    float dx;
    float dy;
};

// Names each parameterised case as printed, for example "Av 100 at 60".
void PrintTo(const Move& m, std::ostream* os) { *os << (m.forward ? "Av " : "re ") << m.n << " at " << m.rumbo; }

class TurtleMove : public testing::TestWithParam<Move> {};

TEST_P(TurtleMove, RoundsEachComponentOnItsOwn)
{
    const Move m = GetParam();
    Recorder canvas;
    Int16 rumbo = m.rumbo;
    Turtle t(canvas, rumbo);
    canvas.pset(1000, 1000);
    m.forward ? t.Av(m.n) : t.re(m.n);
    ASSERT_EQ(canvas.strokes.size(), 1u);
    const auto& s = canvas.strokes[0];
    EXPECT_TRUE(s.relative);
    EXPECT_FALSE(s.given);
    EXPECT_EQ(s.to.x - s.from.x, m.dx);
    EXPECT_EQ(s.to.y - s.from.y, m.dy);
    EXPECT_EQ(rumbo.value(), m.rumbo) << "a move never turns";
}

// At 60 degrees, 100 gives cos 50 and sin 86.6, which rounds to 87. The y part is negated to −87,
// and backward flips both parts.
INSTANTIATE_TEST_SUITE_P(Headings, TurtleMove, testing::Values(
    Move{0, true, 100, 100, 0}, Move{90, true, 100, 0, -100}, Move{180, true, 100, -100, 0},
    Move{270, true, 100, 0, 100}, Move{-90, true, 100, 0, 100}, Move{60, true, 100, 50, -87},
    Move{120, true, 100, -50, -87}, Move{-120, true, 100, -50, 87}, Move{45, true, 100, 71, -71},
    // Equivalent headings need not round alike.
    Move{30, true, 1, 1, -1}, Move{-330, true, 1, 1, 0},
    Move{60, false, 100, -50, 87}),
    trevanos::test::NamedAsPrinted());

TEST(Turtle, BackwardUndoesForwardAtTheSameHeading)
{
    // Every seventh heading within a turn either way. Backward is the exact negation of forward,
    // so the point lands back on 5000 with no drift.
    for (int heading = -359; heading <= 359; heading += 7) {
        Recorder canvas;
        Int16 rumbo = heading;
        Turtle t(canvas, rumbo);
        canvas.pset(5000, 5000);
        t.Av(1333);
        t.re(1333);
        EXPECT_EQ(canvas.currentX(), 5000) << heading;
        EXPECT_EQ(canvas.currentY(), 5000) << heading;
    }
}

TEST(Turtle, HeadingIsASignedRemainder)
{
    Recorder canvas;
    Int16 rumbo = 90;
    Turtle t(canvas, rumbo);
    for (int i = 0; i < 3; ++i)
        t.gd(120);
    // 90 − 360 = −270: the remainder keeps the sign of the sum, so the heading is not folded to
    // 90.
    EXPECT_EQ(rumbo.value(), -270);

    rumbo = 0;
    t.gd(120);
    EXPECT_EQ(rumbo.value(), -120);
    rumbo = -300;
    t.gi(90);
    EXPECT_EQ(rumbo.value(), -210);
    // Sums at and just past a whole turn, either way.
    const struct {
        int from;
        int left;
        int heading;
    } turns[] = {{300, 59, 359}, {300, 60, 0}, {300, 61, 1}, {-300, -59, -359}, {-300, -60, 0},
                 {-300, -61, -1}, {0, 720, 0}, {10, -1090, 0}, {32000, 767, 7}, {-32000, -768, -8}};
    for (const auto& turn : turns) {
        rumbo = turn.from;
        t.gi(turn.left);
        EXPECT_EQ(rumbo.value(), turn.heading) << turn.from << " + " << turn.left;
        rumbo = turn.from;
        t.gd(-turn.left);
        EXPECT_EQ(rumbo.value(), turn.heading) << turn.from << " - " << -turn.left;
    }
    // Turning alone draws nothing.
    EXPECT_TRUE(canvas.strokes.empty());
}

TEST(Turtle, TurnOrMovePastSixteenBitsRaises)
{
    Recorder canvas;
    Int16 rumbo = 300;
    Turtle t(canvas, rumbo);
    // 300 + 32767 exceeds the Int16 range, and gd(−32767) reaches the same sum.
    EXPECT_THROW(t.gi(32767), Overflow);
    EXPECT_THROW(t.gd(-32767), Overflow);
    rumbo = 0;
    canvas.pset(0, 0);
    EXPECT_NO_THROW(t.Av(32767));
    rumbo = 180;
    // At 180 the cosine part of −32768 is already +32768, so backward overflows as well.
    EXPECT_THROW(t.re(-32768), Overflow) << "32768 twips do not fit";
    // Only the component that is negated overflows: up the screen, forward
    // negates the sine's -32768, backward keeps it.
    rumbo = 90;
    EXPECT_THROW(t.Av(-32768), Overflow);
    canvas.pset(0, 0);
    EXPECT_NO_THROW(t.re(-32768));
    // Backward keeps the sine's −32768, so Y goes from 0 to exactly −32768.
    EXPECT_EQ(canvas.currentY(), -32768.0f);
    EXPECT_THROW(t.Av(-32768), Overflow) << "and again, once the move is kept";
}

// Moves are remembered by heading and length; a move must come out the same
// whatever moves came before it, among them ones whose headings share a slot
// (64 apart), lengths of opposite sign and a heading set far outside a turn's.
TEST(Turtle, AMoveDoesNotDependOnTheMovesBeforeIt)
{
    const int headings[] = {0, 64, -64, 90, 154, -270, 30, 94, -330, 359, -359, 400, -32768};
    const int lengths[] = {1, 7, -7, 100, 1333, -1333, 30000};
    Recorder canvas;
    Int16 rumbo = 0;
    Turtle t(canvas, rumbo);
    // The second pass meets every heading and length after they have been remembered once.
    for (int pass = 0; pass < 2; ++pass) {
        for (const int n : lengths) {
            for (const int h : headings) {
                for (const bool forward : {true, false}) {
                    // A new turtle for each move gives the result with nothing remembered, for
                    // comparison.
                    Recorder fresh;
                    Int16 freshRumbo = h;
                    Turtle once(fresh, freshRumbo);
                    fresh.pset(0, 0);
                    forward ? once.Av(n) : once.re(n);

                    rumbo = h;
                    canvas.pset(0, 0);
                    forward ? t.Av(n) : t.re(n);
                    EXPECT_EQ(canvas.currentX(), fresh.currentX()) << h << " " << n << " " << forward;
                    EXPECT_EQ(canvas.currentY(), fresh.currentY()) << h << " " << n << " " << forward;
                }
            }
        }
    }
}
