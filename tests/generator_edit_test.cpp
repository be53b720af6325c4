/*
 * Tests the editing rules for a generator without any window: snapping a point to a square,
 * triangular or free lattice, and inserting, moving and deleting inner points. The edits return an
 * Edited holding either the new generator or why it was refused. The refusal messages match those
 * given when reading a file. Marks cycle through Replace, Keep and Mirror.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "generator/generator_edit.h"
#include "generator/generator_file.h"

using namespace trevanos;

namespace {

// The snowflake's generator: three inner points on a triangular lattice of 3, making four
// segments, each marked Replace.
Generator snowflake()
{
    Generator g;
    g.initiator = Initiator::Triangle;
    g.lattice = {LatticeKind::Triangular, 3};
    g.inner = {{1.0 / 3, 0}, {0.5, std::sqrt(3.0) / 6}, {2.0 / 3, 0}};
    g.marks.assign(4, Mark::Replace);
    return g;
}

}  // namespace

TEST(GeneratorSnap, FindsTheNearestLatticePoint)
{
    const double rise = std::sqrt(3.0) / 6;  // one row of a triangular lattice of 3
    // On a square lattice of 4 the step is 0.25, so (0.3, 0.2) goes to (0.25, 0.25). On the
    // triangular lattice, row 1 at y ≈ 0.289 is shifted by 1/6, so x 0.45 goes to 0.5. Row 2 is
    // not shifted, so x 0.35 goes to 1/3.
    const struct {
        const char* what;
        Lattice lattice;
        Point p;
        Point expected;
    } cases[] = {
        {"square", {LatticeKind::Square, 4}, {0.3, 0.2}, {0.25, 0.25}},
        {"square, below the line", {LatticeKind::Square, 2}, {0.6, -0.4}, {0.5, -0.5}},
        {"triangular, an odd row shifted half a step", {LatticeKind::Triangular, 3}, {0.45, 0.3}, {0.5, rise}},
        {"triangular, an even row", {LatticeKind::Triangular, 3}, {0.35, 0.55}, {1.0 / 3, 2 * rise}},
        {"triangular, the row below", {LatticeKind::Triangular, 3}, {0.5, -0.2}, {0.5, -rise}},
        {"free", {LatticeKind::Free, 3}, {0.123, 0.456}, {0.123, 0.456}},
    };
    for (const auto& c : cases) {
        const Point p = snapped(c.lattice, c.p);
        EXPECT_NEAR(p.x, c.expected.x, 1e-12) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 1e-12) << c.what;
    }
}

TEST(GeneratorEdits, AddMoveDeleteAndMarkKeepOneMarkASegment)
{
    const Generator g = snowflake();
    // Inserting at index 3, after the last inner point, splits the final segment: four segments
    // become five.
    const Edited added = insertPoint(g, 3, {5.0 / 6, 0.1});
    ASSERT_TRUE(added.generator);
    EXPECT_EQ(added.generator->segments(), 5);
    EXPECT_EQ(added.generator->inner[3], (Point{5.0 / 6, 0.1}));
    EXPECT_EQ(added.generator->marks.size(), 5u);

    const Generator mirrored = withMark(g, 1, Mark::Mirror);
    // Inserting at index 1 splits segment 1, the one marked Mirror.
    const Edited split = insertPoint(mirrored, 1, {0.4, 0.2});
    ASSERT_TRUE(split.generator);
    EXPECT_EQ(split.generator->marks[1], Mark::Mirror);  // both halves keep the split segment's mark
    EXPECT_EQ(split.generator->marks[2], Mark::Mirror);

    const Edited moved = movePoint(g, 1, {0.5, 0.6});
    ASSERT_TRUE(moved.generator);
    EXPECT_EQ(moved.generator->inner[1], (Point{0.5, 0.6}));

    // Deleting the first inner point merges the first two segments, leaving three. The remaining
    // marks are all Replace, though segment 1 had been Mirror.
    const Edited gone = deletePoint(mirrored, 0);
    ASSERT_TRUE(gone.generator);
    EXPECT_EQ(gone.generator->segments(), 3);
    EXPECT_EQ(gone.generator->inner.front(), (Point{0.5, std::sqrt(3.0) / 6}));
    EXPECT_EQ(gone.generator->marks, (std::vector<Mark>{Mark::Replace, Mark::Replace, Mark::Replace}));

    EXPECT_EQ(nextMark(Mark::Replace), Mark::Keep);
    EXPECT_EQ(nextMark(Mark::Keep), Mark::Mirror);
    EXPECT_EQ(nextMark(Mark::Mirror), Mark::Replace);
}

// An edit that would leave a generator the file format refuses is refused
// with the line reading such a file gives.
TEST(GeneratorEdits, RefusedWithTheFileLine)
{
    const Generator g = snowflake();
    // Indices count from 0 here, while the messages count segments and points from 1. A point
    // inserted on top of inner point 0 makes segment 2 measure zero. Moving the last inner point
    // onto the end at (1, 0) makes segment 4 measure zero.
    const struct {
        const char* what;
        Edited edit;
        const char* message;
    } cases[] = {
        {"a point on the one before", insertPoint(g, 1, {1.0 / 3, 0}),
         "El segmento 2 del generador mide 0: dos puntos seguidos no pueden coincidir."},
        {"a point moved onto the end", movePoint(g, 2, {1, 0}),
         "El segmento 4 del generador mide 0: dos puntos seguidos no pueden coincidir."},
        {"a point moved too far", movePoint(g, 0, {20, 0}),
         "El punto 1 del generador está demasiado lejos: cada coordenada va de -16 a 16."},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.edit.generator) << c.what;
        EXPECT_EQ(c.edit.why.spanish(), c.message) << c.what;
    }
    // 31 inner points make kMaxSegments, 32 segments, so one more insertion would give 33.
    Generator full;
    for (int i = 1; i < kMaxSegments; ++i)
        full.inner.push_back({i / 32.0, 0.1 * (i % 2)});
    full.marks.assign(kMaxSegments, Mark::Replace);
    const Edited over = insertPoint(full, 0, {0.01, -0.1});
    EXPECT_FALSE(over.generator);
    EXPECT_EQ(over.why.spanish(), "El generador tiene 33 segmentos: caben como mucho 32 (31 puntos interiores).");
    EXPECT_FALSE(deletePoint(g, 3).generator);  // there is no fourth inner point
}
