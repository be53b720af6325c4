// The maps' editor without its widget: what a drag does to each corner, the
// limits it stops at, adding and removing maps, the chances, and undo.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <ostream>

#include "maps/map_presets.h"
#include "maps/maps_editor_model.h"

using namespace trevanos;

namespace {

// Two squares of half the unit's side, the second's origin on the first's
// far corner: that shared place is a handle of the second alone.
MapSet twoSquares()
{
    return {"Dos cuadrados", {{{0, 0}, {0.5, 0}, {0, 0.5}}, {{0.5, 0.5}, {0.5, 0}, {0, 0.5}}}, {}, {}};
}

MapsEditorModel editorWith(const MapSet& set)
{
    MapsEditorModel m;
    m.resize(400, 400);
    m.replace(set);
    m.forgetChanges();
    return m;
}

void expectMap(const AffineMap& got, const AffineMap& want)
{
    EXPECT_NEAR(got.origin.x, want.origin.x, 1e-12);
    EXPECT_NEAR(got.origin.y, want.origin.y, 1e-12);
    EXPECT_NEAR(got.edgeX.x, want.edgeX.x, 1e-12);
    EXPECT_NEAR(got.edgeX.y, want.edgeX.y, 1e-12);
    EXPECT_NEAR(got.edgeY.x, want.edgeY.x, 1e-12);
    EXPECT_NEAR(got.edgeY.y, want.edgeY.y, 1e-12);
}

struct DragCase {
    const char* what;
    Vec2 from;  // in the plane
    Vec2 to;
    int map;
    AffineMap after;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.what; }

const DragCase kDrags[] = {
    {"side end (1,0)", {0.5, 0}, {0.4, 0.1}, 0, {{0, 0}, {0.4, 0.1}, {0, 0.5}}},
    {"side end (0,1)", {0, 0.5}, {0.1, 0.3}, 0, {{0, 0}, {0.5, 0}, {0.1, 0.3}}},
    {"origin alone: the side ends stay", {0, 0}, {0.1, 0.1}, 0, {{0.1, 0.1}, {0.4, -0.1}, {-0.1, 0.4}}},
    {"inside: the map moves whole", {0.8, 0.7}, {0.7, 0.6}, 1, {{0.4, 0.4}, {0.5, 0}, {0, 0.5}}},
    {"a shared place is the second map's origin", {0.5, 0.5}, {0.6, 0.6}, 1, {{0.6, 0.6}, {0.4, -0.1}, {-0.1, 0.4}}},
    {"lands on hundredths", {0.5, 0}, {0.4037, 0.0012}, 0, {{0, 0}, {0.4, 0}, {0, 0.5}}},
};

class Drag : public testing::TestWithParam<DragCase> {};

TEST_P(Drag, MovesItsCornerAndIsOneChange)
{
    const DragCase& c = GetParam();
    MapsEditorModel m = editorWith(twoSquares());
    const MapSet before = m.maps();
    m.press(m.placeOf(c.from), Button::Primary);
    ASSERT_TRUE(m.dragging());
    EXPECT_EQ(m.selected(), c.map);
    EXPECT_TRUE(m.move(m.placeOf(c.to)).changed);
    expectMap(m.maps().maps[static_cast<std::size_t>(c.map)], c.after);
    EXPECT_FALSE(m.canUndo()) << "a drag is a change only when let go";
    EXPECT_TRUE(m.release().changed);
    expectMap(m.maps().maps[static_cast<std::size_t>(c.map)], c.after);
    EXPECT_EQ(m.maps().maps[static_cast<std::size_t>(1 - c.map)], before.maps[static_cast<std::size_t>(1 - c.map)]);

    EXPECT_TRUE(m.undo().changed);
    EXPECT_EQ(m.maps(), before);
    EXPECT_FALSE(m.canUndo());
    EXPECT_TRUE(m.redo().changed);
    expectMap(m.maps().maps[static_cast<std::size_t>(c.map)], c.after);
}

INSTANTIATE_TEST_SUITE_P(Corners, Drag, testing::ValuesIn(kDrags));

// A drag past a limit leaves the map where it last was, says why, and what
// was dragged before the limit is still one change.
TEST(MapsEditor, DragStopsAtTheLimitsAndSaysWhy)
{
    struct Case {
        Vec2 to;
        const char* why;
    };
    const Case cases[] = {
        {{1.2, 0}, "no encoge"},
        {{20, 0}, "demasiado lejos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MapsEditorModel m = editorWith(twoSquares());
        m.press(m.placeOf({0.5, 0}), Button::Primary);
        m.move(m.placeOf({0.6, 0}));
        const Reaction r = m.move(m.placeOf(c.to));
        EXPECT_FALSE(r.changed);
        ASSERT_FALSE(r.refused.empty());
        EXPECT_NE(r.refused.spanish().find(c.why), std::string::npos) << r.refused.spanish();
        expectMap(m.maps().maps[0], {{0, 0}, {0.6, 0}, {0, 0.5}});
        EXPECT_TRUE(m.release().changed);
        m.undo();
        EXPECT_EQ(m.maps(), twoSquares());
    }
}

TEST(MapsEditor, DraggedBackToTheStartIsNoChange)
{
    MapsEditorModel m = editorWith(twoSquares());
    m.press(m.placeOf({0.5, 0}), Button::Primary);
    m.move(m.placeOf({0.4, 0}));
    EXPECT_TRUE(m.move(m.placeOf({0.5, 0})).changed);
    EXPECT_FALSE(m.release().changed);
    EXPECT_FALSE(m.canUndo());
    EXPECT_EQ(m.maps(), twoSquares());
}

// The fern's stem has no width: its side end (1,0) sits on its origin, and
// takes the press, so that the stem can be pulled open.
TEST(MapsEditor, AFlatMapOpensFromItsSideEnd)
{
    MapsEditorModel m = editorWith(mapPresets().front());
    const MapGrab g = m.grabAt(m.placeOf({0, 0}));
    EXPECT_EQ(g.map, 0);
    EXPECT_EQ(g.handle, MapHandle::EndX);
    EXPECT_EQ(m.grabAt(m.placeOf({0, 0.08})).handle, MapHandle::Body) << "its outline takes it whole";
    EXPECT_EQ(m.grabAt(m.placeOf({-3, -3})).map, -1);
}

TEST(MapsEditor, APresetChangedInShapeIsThePupilsOwn)
{
    MapsEditorModel m = editorWith(mapPresets()[1]);
    m.setProbability(0, 0.5);
    EXPECT_EQ(m.maps().name, mapPresets()[1].name) << "its chances are not its shape";
    m.press(m.placeOf({0.5, 0}), Button::Primary);
    m.move(m.placeOf({0.45, 0}));
    m.release();
    EXPECT_EQ(m.maps().name, "");
    m.undo();
    EXPECT_EQ(m.maps().name, mapPresets()[1].name);
}

TEST(MapsEditor, AddAndRemoveKeepChancesAndColoursOnePerMap)
{
    MapsEditorModel m = editorWith(mapPresets().front());  // the fern: its own chances and colours
    ASSERT_TRUE(m.addMap().changed);
    EXPECT_EQ(m.selected(), 4);
    const MapSet& added = m.maps();
    ASSERT_EQ(added.maps.size(), 5U);
    ASSERT_EQ(added.weights.size(), 5U);
    ASSERT_EQ(added.colours.size(), 5U);
    EXPECT_NEAR(added.weights[4], 0.2, 1e-12);
    EXPECT_NEAR(added.weights[1], 0.85 * 0.8, 1e-12);
    EXPECT_NEAR(std::accumulate(added.weights.begin(), added.weights.end(), 0.0), 1, 1e-12);
    EXPECT_DOUBLE_EQ(added.maps[4].stretch(), 0.5);

    // A right press on the stem takes it away; the rest share its chance.
    ASSERT_TRUE(m.press(m.placeOf({0, 0.08}), Button::Secondary).changed);
    EXPECT_EQ(m.maps().maps.size(), 4U);
    EXPECT_EQ(m.maps().colours.front(), mapPresets().front().colours[1]);
    EXPECT_NEAR(std::accumulate(m.maps().weights.begin(), m.maps().weights.end(), 0.0), 1, 1e-12);
    EXPECT_EQ(m.selected(), -1);
    m.undo();
    m.undo();
    EXPECT_EQ(m.maps(), mapPresets().front());
}

TEST(MapsEditor, MapsAreOneToSixteen)
{
    MapsEditorModel m = editorWith({"Uno", {{{0, 0}, {0.5, 0}, {0, 0.5}}}, {}, {}});
    m.select(0);
    const Reaction last = m.removeSelected();
    EXPECT_FALSE(last.changed);
    EXPECT_FALSE(last.refused.empty());
    EXPECT_EQ(m.maps().maps.size(), 1U);
    for (int i = 1; i < kMaxMaps; ++i)
        ASSERT_TRUE(m.addMap().changed);
    const Reaction more = m.addMap();
    EXPECT_FALSE(more.changed);
    EXPECT_NE(more.refused.spanish().find("16"), std::string::npos);
    EXPECT_EQ(m.maps().maps.size(), static_cast<std::size_t>(kMaxMaps));
}

// A chance set by hand: the others share the rest as they shared it, their
// area shares where the chances followed the areas; "por área" goes back.
TEST(MapsEditor, ProbabilitiesShareTheRest)
{
    struct Case {
        const char* what;
        MapSet set;
        int map;
        double p;
        std::vector<double> after;
    };
    const MapSet areas{"Áreas", {{{0, 0}, {0.5, 0}, {0, 0.5}}, {{0.5, 0}, {0.25, 0}, {0, 0.25}}}, {}, {}};
    // Areas 1/4 and 1/16: 0.8 and 0.2 of the whole.
    const Case cases[] = {
        {"from the areas", areas, 1, 0.5, {0.5, 0.5}},
        {"from given chances", {"Dados", areas.maps, {0.6, 0.4}, {}}, 0, 0.9, {0.9, 0.1}},
        {"all to one", areas, 0, 1, {1, 0}},
        {"none to one", areas, 0, 0, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapsEditorModel m = editorWith(c.set);
        ASSERT_TRUE(m.setProbability(c.map, c.p).changed);
        ASSERT_EQ(m.maps().weights.size(), c.after.size());
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_NEAR(m.maps().weights[i], c.after[i], 1e-12);
        EXPECT_TRUE(m.useAreaProbabilities().changed);
        EXPECT_TRUE(m.maps().weights.empty());
        EXPECT_NEAR(probabilities(m.maps())[0], 0.8, 1e-12);
    }
    MapsEditorModel m = editorWith(areas);
    for (const double wrong : {-0.1, 1.5, std::nan("")}) {
        const Reaction r = m.setProbability(0, wrong);
        EXPECT_FALSE(r.changed);
        EXPECT_FALSE(r.refused.empty());
    }
    EXPECT_FALSE(m.canUndo());
}

TEST(MapsEditor, UndoWaitsForTheDragAndANewChangeDropsRedo)
{
    MapsEditorModel m = editorWith(twoSquares());
    m.addMap();
    m.press(m.placeOf({0.5, 0}), Button::Primary);
    m.move(m.placeOf({0.4, 0}));
    EXPECT_FALSE(m.undo().changed) << "not while a map is held";
    m.release();
    m.undo();
    EXPECT_TRUE(m.canRedo());
    m.setProbability(0, 0.3);
    EXPECT_FALSE(m.canRedo());
    m.undo();
    m.undo();
    EXPECT_EQ(m.maps(), twoSquares());
}

}  // namespace
