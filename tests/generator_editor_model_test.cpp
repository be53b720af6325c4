#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "generator/editor_model.h"
#include "generator/generator_name.h"

using namespace trevanos;

namespace {

const double kTip = std::sqrt(3.0) / 6;

Generator snowflake()
{
    Generator g;
    g.name = "Copo";
    g.initiator = Initiator::Triangle;
    g.lattice = {LatticeKind::Triangular, 3};
    g.inner = {{1.0 / 3, 0}, {0.5, kTip}, {2.0 / 3, 0}};
    g.marks.assign(4, Mark::Replace);
    return g;
}

// The editor as the window first shows it, on the snowflake, nothing to undo.
EditorModel editing(const Generator& g = snowflake())
{
    EditorModel m;
    m.resize(420, 320);
    m.replace(g);
    m.forgetChanges();
    return m;
}

Place offset(Place p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

Place middleOf(const EditorModel& m, int segment)
{
    const std::vector<Point> all = m.generator().points();
    const Place a = m.placeOf(all[static_cast<std::size_t>(segment)]);
    const Place b = m.placeOf(all[static_cast<std::size_t>(segment) + 1]);
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

}  // namespace

TEST(EditorModel, PlacesAndPointsAreOneMapWithYUp)
{
    const EditorModel m = editing();
    const Place end = m.placeOf({1, 0});
    const Place start = m.placeOf({0, 0});
    EXPECT_GT(end.x, start.x);
    EXPECT_LT(m.placeOf({0, 1}).y, start.y);  // up on the plane is up on the screen
    EXPECT_NEAR(end.x - start.x, m.scale(), 1e-9);
    const Point back = m.pointAt(m.placeOf({0.3, -0.2}));
    EXPECT_NEAR(back.x, 0.3, 1e-12);
    EXPECT_NEAR(back.y, -0.2, 1e-12);
    // The whole default frame fits, the same scale across and up.
    EXPECT_LE(m.scale() * (m.right() - m.left()), 420 + 1e-9);
    EXPECT_LE(m.scale() * (m.top() - m.bottom()), 320 + 1e-9);
}

// A point is taken within 9 pixels, a mark circle within 7.2 and a segment
// within 5.4: a press just outside each finds nothing.
TEST(EditorModel, HitTestingKeepsItsTolerances)
{
    const EditorModel m = editing();
    const Place tip = m.placeOf({0.5, kTip});
    const Place mark = middleOf(m, 0);
    // Along the first segment, a quarter of the way: away from points and marks.
    const Place onFirst = m.placeOf({1.0 / 12, 0});
    const struct {
        const char* what;
        Place place;
        int point, mark, segment;
    } cases[] = {
        {"on the tip, an end of the second segment", tip, 1, -1, 1},
        {"9 px from the tip", offset(tip, 0, -9), 1, -1, -1},
        {"10 px from the tip", offset(tip, 0, -10), -1, -1, -1},
        {"on the first mark", mark, -1, 0, 0},
        {"7 px below the first mark", offset(mark, 0, 7), -1, 0, -1},
        {"8 px below the first mark", offset(mark, 0, 8), -1, -1, -1},
        {"5 px off the first segment", offset(onFirst, 0, 5), -1, -1, 0},
        {"6 px off the first segment", offset(onFirst, 0, 6), -1, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m.pointNear(c.place), c.point) << c.what;
        EXPECT_EQ(m.markNear(c.place), c.mark) << c.what;
        EXPECT_EQ(m.segmentNear(c.place), c.segment) << c.what;
    }
}

TEST(EditorModel, PressesAddDeleteAndMark)
{
    const Generator g = snowflake();
    Generator free = g;
    free.lattice.kind = LatticeKind::Free;
    const struct {
        const char* what;
        Point at;
        Button button;
        std::vector<Point> points;
        std::vector<Mark> marks;
        int selected;
        Generator start = snowflake();
    } cases[] = {
        {"off the polyline: before the right end, on the lattice", {0.75, -0.5}, Button::Primary,
         {{1.0 / 3, 0}, {0.5, kTip}, {2.0 / 3, 0}, {2.0 / 3, -2 * kTip}}, std::vector<Mark>(5, Mark::Replace), 3},
        {"on a segment, away from its circle: into that segment", {1.0 / 12, 0}, Button::Primary,
         {{1.0 / 12, 0}, {1.0 / 3, 0}, {0.5, kTip}, {2.0 / 3, 0}}, std::vector<Mark>(5, Mark::Replace), 0, free},
        {"a mark circle: the next mark", {(1.0 / 3 + 0.5) / 2, kTip / 2}, Button::Primary, g.inner,
         {Mark::Replace, Mark::Keep, Mark::Replace, Mark::Replace}, -1},
        {"secondary on a point: taken away", {0.5, kTip}, Button::Secondary, {{1.0 / 3, 0}, {2.0 / 3, 0}},
         std::vector<Mark>(3, Mark::Replace), -1},
        {"secondary off the points: nothing", {0.5, 0.5}, Button::Secondary, g.inner, g.marks, -1},
    };
    for (const auto& c : cases) {
        EditorModel m = editing(c.start);
        const bool changes = !(c.points == g.inner && c.marks == g.marks);
        const Reaction r = m.press(m.placeOf(c.at), c.button);
        EXPECT_EQ(r.changed, changes) << c.what;
        EXPECT_TRUE(r.refused.empty()) << c.what;
        ASSERT_EQ(m.generator().inner.size(), c.points.size()) << c.what;
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_NEAR(m.generator().inner[i].x, c.points[i].x, 1e-12) << c.what << ", point " << i;
            EXPECT_NEAR(m.generator().inner[i].y, c.points[i].y, 1e-12) << c.what << ", point " << i;
        }
        EXPECT_EQ(m.generator().marks, c.marks) << c.what;
        EXPECT_EQ(m.selectedPoint(), c.selected) << c.what;
        EXPECT_EQ(m.changes(), changes ? 1 : 0) << c.what;
    }
}

// A mark goes round: replaced, kept, mirrored, replaced.
TEST(EditorModel, AMarkCircleGoesRound)
{
    EditorModel m = editing();
    for (const Mark expected : {Mark::Keep, Mark::Mirror, Mark::Replace}) {
        m.press(middleOf(m, 2), Button::Primary);
        EXPECT_EQ(m.generator().marks[2], expected);
    }
}

// The generator follows the drag from lattice point to lattice point, the
// frame stays put under the pointer, and letting go makes one change.
TEST(EditorModel, ADragIsOneChange)
{
    EditorModel m = editing();
    const double scale = m.scale();
    EXPECT_FALSE(m.press(m.placeOf({0.5, kTip}), Button::Primary).changed);
    EXPECT_TRUE(m.dragging());
    EXPECT_TRUE(m.move(m.placeOf({0.51, 3 * kTip + 0.01})).changed);
    EXPECT_NEAR(m.generator().inner[1].x, 0.5, 1e-12);
    EXPECT_NEAR(m.generator().inner[1].y, 3 * kTip, 1e-12);
    EXPECT_FALSE(m.move(m.placeOf({0.49, 3 * kTip - 0.01})).changed) << "the same lattice point";
    EXPECT_TRUE(m.move(m.placeOf({0.5, 6 * kTip})).changed);
    EXPECT_EQ(m.scale(), scale) << "no new frame while the pointer holds a point";
    // Onto its neighbour: a segment of length 0 is no generator, and the point stays.
    EXPECT_FALSE(m.move(m.placeOf({1.0 / 3, 0})).changed);
    EXPECT_NEAR(m.generator().inner[1].y, 6 * kTip, 1e-12);
    EXPECT_EQ(m.changes(), 0);
    EXPECT_TRUE(m.release().changed);
    EXPECT_FALSE(m.dragging());
    EXPECT_EQ(m.changes(), 1);
    EXPECT_LT(m.scale(), scale) << "framed again to show the point";
    EXPECT_TRUE(m.undo().changed);
    EXPECT_EQ(m.generator(), snowflake());

    // A press and a release without moving is no change.
    m.press(m.placeOf({0.5, kTip}), Button::Primary);
    EXPECT_FALSE(m.release().changed);
    EXPECT_EQ(m.changes(), 0);
    EXPECT_EQ(m.selectedPoint(), 1);
}

TEST(EditorModel, UndoAndRedoWalkTheChanges)
{
    EditorModel m = editing();
    const Generator first = m.generator();
    m.setLattice({LatticeKind::Square, 6});
    const Generator second = m.generator();
    m.setInitiator(Initiator::Square);
    const Generator third = m.generator();
    EXPECT_EQ(third.initiator, Initiator::Square);
    EXPECT_EQ(third.lattice, (Lattice{LatticeKind::Square, 6}));
    EXPECT_FALSE(m.setInitiator(Initiator::Square).changed) << "the same generator is no change";
    EXPECT_EQ(m.changes(), 2);

    EXPECT_TRUE(m.undo().changed);
    EXPECT_EQ(m.generator(), second);
    EXPECT_TRUE(m.undo().changed);
    EXPECT_EQ(m.generator(), first);
    EXPECT_FALSE(m.canUndo());
    EXPECT_FALSE(m.undo().changed);
    EXPECT_TRUE(m.redo().changed);
    EXPECT_EQ(m.generator(), second);
    // A new change after an undo drops what could have been redone.
    m.press(m.placeOf({0.5, kTip}), Button::Secondary);
    EXPECT_FALSE(m.canRedo());
    EXPECT_FALSE(m.redo().changed);
    EXPECT_TRUE(m.undo().changed);
    EXPECT_EQ(m.generator(), second);
}

// An edit the file format would refuse leaves the generator as it was and
// says why in the file's own line.
TEST(EditorModel, RefusedEditsChangeNothing)
{
    const struct {
        const char* what;
        Reaction (*act)(EditorModel&);
    } cases[] = {
        {"a point on top of an end",
         [](EditorModel& m) { return m.addPoint(offset(m.placeOf({1.0 / 3, 0}), 0, 2)); }},
        {"a lattice of no divisions", [](EditorModel& m) { return m.setLattice({LatticeKind::Square, 0}); }},
        {"a lattice of 65 divisions", [](EditorModel& m) { return m.setLattice({LatticeKind::Free, 65}); }},
    };
    for (const auto& c : cases) {
        EditorModel m = editing();
        const Reaction r = c.act(m);
        EXPECT_FALSE(r.changed) << c.what;
        EXPECT_FALSE(r.refused.empty()) << c.what;
        EXPECT_EQ(m.generator(), snowflake()) << c.what;
        EXPECT_FALSE(m.canUndo()) << c.what;
    }
}

// The delete key takes the point last pressed or added, once.
TEST(EditorModel, DeleteTakesTheSelectedPoint)
{
    EditorModel m = editing();
    EXPECT_FALSE(m.deleteSelected().changed) << "nothing selected";
    m.press(m.placeOf({2.0 / 3, 0}), Button::Primary);
    m.release();
    EXPECT_TRUE(m.deleteSelected().changed);
    EXPECT_EQ(m.generator().inner.size(), 2u);
    EXPECT_EQ(m.selectedPoint(), -1);
    EXPECT_FALSE(m.deleteSelected().changed);
}

// An example changed in its shape is the pupil's own: "Mi fractal" until the
// pupil names it. Its lattice is the editor's grid, not its shape; a name of
// the pupil's stays through every change; undoing goes back to the example.
TEST(EditorModel, AChangedExampleTakesThePupilsName)
{
    Generator example = snowflake();
    example.name = "Cristal de nieve";
    using Steps = std::function<void(EditorModel&)>;
    struct Row {
        const char* name;
        Generator start;
        Steps steps;
        std::string named;
    };
    const auto markCycled = [](EditorModel& m) { m.cycleMark(1); };
    const Row rows[] = {
        {"an example's mark changed", example, markCycled, kOwnFractalName},
        {"an example's initiator changed", example, [](EditorModel& m) { m.setInitiator(Initiator::Square); },
         kOwnFractalName},
        {"an example's point dragged, named while it moves",
         example,
         [](EditorModel& m) {
             m.press(m.placeOf({0.5, kTip}), Button::Primary);
             m.move(m.placeOf({0.5, 3 * kTip}));
         },
         kOwnFractalName},
        {"an example's lattice changed: still the example", example,
         [](EditorModel& m) { m.setLattice({LatticeKind::Square, 6}); }, "Cristal de nieve"},
        {"a pupil's own name kept", snowflake(), markCycled, "Copo"},
        {"undone: the example again", example, [&](EditorModel& m) { markCycled(m), m.undo(); }, "Cristal de nieve"},
        {"named by the pupil, then changed", example, [&](EditorModel& m) { m.rename("Copo de Ana"), markCycled(m); },
         "Copo de Ana"},
        {"the name emptied: no name", snowflake(), [](EditorModel& m) { m.rename(""); }, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditorModel m = editing(row.start);
        row.steps(m);
        EXPECT_EQ(m.generator().name, row.named);
    }
}

// A name typed letter by letter is one change; a change between two names splits them.
TEST(EditorModel, RenamingIsOneChangeAndRefusesWhatIsNoName)
{
    EditorModel m = editing();
    for (const char* typed : {"M", "Mi", "Mi c", "Mi copo"})
        EXPECT_TRUE(m.rename(typed).changed);
    EXPECT_EQ(m.changes(), 1);
    m.undo();
    EXPECT_EQ(m.generator().name, "Copo");
    m.redo();
    EXPECT_EQ(m.generator().name, "Mi copo");
    m.cycleMark(0);
    m.rename("Mi copo 2");
    EXPECT_EQ(m.changes(), 3);
    m.undo();
    EXPECT_EQ(m.generator().name, "Mi copo");

    EXPECT_FALSE(m.rename("Mi copo").changed) << "the same name: no change";
    for (const std::string& bad : {std::string("dos\nlíneas"), std::string(kMaxNameLetters + 1, 'a')}) {
        const Reaction r = m.rename(bad);
        EXPECT_FALSE(r.changed);
        EXPECT_FALSE(r.refused.empty());
        EXPECT_EQ(m.generator().name, "Mi copo");
    }
}
