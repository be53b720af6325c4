#include <gtest/gtest.h>

#include <cmath>

#include "generator/generator_edit.h"
#include "generator/generator_file.h"

using namespace trevanos;

namespace {

Generator snowflake()
{
    Generator g;
    g.iniciador = Initiator::Triangulo;
    g.reticula = {LatticeKind::Triangular, 3};
    g.interiores = {{1.0 / 3, 0}, {0.5, std::sqrt(3.0) / 6}, {2.0 / 3, 0}};
    g.marcas.assign(4, Mark::Sustituir);
    return g;
}

}  // namespace

TEST(GeneratorSnap, FindsTheNearestLatticePoint)
{
    const double rise = std::sqrt(3.0) / 6;  // one row of a triangular lattice of 3
    const struct {
        const char* what;
        Lattice lattice;
        Point p;
        Point expected;
    } cases[] = {
        {"square", {LatticeKind::Cuadrada, 4}, {0.3, 0.2}, {0.25, 0.25}},
        {"square, below the line", {LatticeKind::Cuadrada, 2}, {0.6, -0.4}, {0.5, -0.5}},
        {"triangular, an odd row shifted half a step", {LatticeKind::Triangular, 3}, {0.45, 0.3}, {0.5, rise}},
        {"triangular, an even row", {LatticeKind::Triangular, 3}, {0.35, 0.55}, {1.0 / 3, 2 * rise}},
        {"triangular, the row below", {LatticeKind::Triangular, 3}, {0.5, -0.2}, {0.5, -rise}},
        {"free", {LatticeKind::Libre, 3}, {0.123, 0.456}, {0.123, 0.456}},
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
    const Edited added = insertPoint(g, 3, {5.0 / 6, 0.1});
    ASSERT_TRUE(added.generator);
    EXPECT_EQ(added.generator->segments(), 5);
    EXPECT_EQ(added.generator->interiores[3], (Point{5.0 / 6, 0.1}));
    EXPECT_EQ(added.generator->marcas.size(), 5u);

    const Generator mirrored = withMark(g, 1, Mark::Reflejar);
    const Edited split = insertPoint(mirrored, 1, {0.4, 0.2});
    ASSERT_TRUE(split.generator);
    EXPECT_EQ(split.generator->marcas[1], Mark::Reflejar);  // both halves keep the split segment's mark
    EXPECT_EQ(split.generator->marcas[2], Mark::Reflejar);

    const Edited moved = movePoint(g, 1, {0.5, 0.6});
    ASSERT_TRUE(moved.generator);
    EXPECT_EQ(moved.generator->interiores[1], (Point{0.5, 0.6}));

    const Edited gone = deletePoint(mirrored, 0);
    ASSERT_TRUE(gone.generator);
    EXPECT_EQ(gone.generator->segments(), 3);
    EXPECT_EQ(gone.generator->interiores.front(), (Point{0.5, std::sqrt(3.0) / 6}));
    EXPECT_EQ(gone.generator->marcas, (std::vector<Mark>{Mark::Sustituir, Mark::Sustituir, Mark::Sustituir}));

    EXPECT_EQ(nextMark(Mark::Sustituir), Mark::Mantener);
    EXPECT_EQ(nextMark(Mark::Mantener), Mark::Reflejar);
    EXPECT_EQ(nextMark(Mark::Reflejar), Mark::Sustituir);
}

// An edit that would leave a generator the file format refuses is refused
// with the line reading such a file gives.
TEST(GeneratorEdits, RefusedWithTheFileLine)
{
    const Generator g = snowflake();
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
    Generator full;
    for (int i = 1; i < kMaxSegments; ++i)
        full.interiores.push_back({i / 32.0, 0.1 * (i % 2)});
    full.marcas.assign(kMaxSegments, Mark::Sustituir);
    const Edited over = insertPoint(full, 0, {0.01, -0.1});
    EXPECT_FALSE(over.generator);
    EXPECT_EQ(over.why.spanish(), "El generador tiene 33 segmentos: caben como mucho 32 (31 puntos interiores).");
    EXPECT_FALSE(deletePoint(g, 3).generator);  // there is no fourth inner point
}
