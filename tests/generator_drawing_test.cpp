#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "canvas/surface.h"
#include "figures/figure_table.h"
#include "generator/generator_curve.h"
#include "generator_support.h"

using namespace trevanos;

namespace {

struct Stroke {
    float x1, y1, x2, y2;
};

// Keeps every stroke as drawn, in twips.
class StrokeSurface final : public Surface {
public:
    std::vector<Stroke> strokes;

protected:
    void onClear() override {}
    void onDot(float, float, Ink) override {}
    void onLine(float x1, float y1, float x2, float y2, Ink) override { strokes.push_back({x1, y1, x2, y2}); }
    void onPrint(std::string_view, PrintMode) override {}
};

// +1 where the path turns clockwise on the screen, -1 anticlockwise.
std::vector<int> turns(const std::vector<Stroke>& s)
{
    std::vector<int> t;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const double cross = static_cast<double>(s[i].x2 - s[i].x1) * (s[i + 1].y2 - s[i + 1].y1) -
                             static_cast<double>(s[i].y2 - s[i].y1) * (s[i + 1].x2 - s[i + 1].x1);
        t.push_back(cross > 0 ? 1 : -1);
    }
    return t;
}

std::vector<Stroke> drawn(const Generator& g, int nivel)
{
    StrokeSurface s;
    drawGenerator(g, nivel, placementOf(g), s);
    return s.strokes;
}


}  // namespace

// The dragon's preset is the built-in dragon: level n + 1 of the preset makes
// the same turns as level n of the figure, which starts one level further on.
TEST(GeneratorDrawing, DragonPresetTurnsAsTheBuiltInDragon)
{
    const Generator g = preset("dragon.json");
    const Figure& dragon = *figureByName("dragon");
    for (int nivel = 1; nivel <= dragon.maximum; ++nivel) {
        StrokeSurface builtIn;
        Int16 rumbo = 0;
        drawFigure(dragon, builtIn, rumbo, Int16(nivel));
        const std::vector<Stroke> mine = drawn(g, nivel + 1);
        ASSERT_EQ(mine.size(), builtIn.strokes.size()) << "level " << nivel;
        EXPECT_EQ(turns(mine), turns(builtIn.strokes)) << "level " << nivel;
    }
}

// Every stroke starts exactly where the one before ended, a closed figure
// ends exactly where it began, the count without drawing is what is drawn,
// and every level stays in the figure square.
TEST(GeneratorDrawing, PresetsAreJoinedCountedAndPlaced)
{
    for (const char* file : kPresetFiles) {
        SCOPED_TRACE(file);
        const Generator g = preset(file);
        for (int nivel = 1; nivel <= 5; ++nivel) {
            const std::vector<Stroke> s = drawn(g, nivel);
            ASSERT_EQ(static_cast<std::int64_t>(s.size()), strokesAt(g, nivel));
            for (std::size_t i = 0; i + 1 < s.size(); ++i)
                ASSERT_TRUE(s[i].x2 == s[i + 1].x1 && s[i].y2 == s[i + 1].y1) << "stroke " << i;
            if (closed(g.initiator)) {
                EXPECT_TRUE(s.back().x2 == s.front().x1 && s.back().y2 == s.front().y1);
            }
            for (const Stroke& k : s)
                for (const auto& [x, y] : {std::pair{k.x1, k.y1}, std::pair{k.x2, k.y2}}) {
                    EXPECT_GE(x, 1260 - 0.01);
                    EXPECT_LE(x, 7260 + 0.01);
                    EXPECT_GE(y, 5 - 0.01);
                    EXPECT_LE(y, 6005 + 0.01);
                }
        }
    }
}

TEST(GeneratorDrawing, StrokeCountsWithKeptSegments)
{
    Generator g;
    g.initiator = Initiator::Square;
    g.inner = {{0.25, 0}, {0.5, 0.25}, {0.75, 0}};
    g.marks = {Mark::Keep, Mark::Replace, Mark::Mirror, Mark::Keep};
    for (int nivel = 1; nivel <= 6; ++nivel)
        EXPECT_EQ(static_cast<std::int64_t>(drawn(g, nivel).size()), strokesAt(g, nivel)) << "level " << nivel;
}

TEST(GeneratorDrawing, HighestLevelKeepsToTheBudget)
{
    const Generator peano = preset("peano.json");
    const int top = highestLevel(peano);
    EXPECT_EQ(top, 7);  // 9^6 = 531441 strokes; 9^7 is over two million
    EXPECT_LE(strokesAt(peano, top), kStrokeBudget);
    EXPECT_GT(strokesAt(peano, top + 1), kStrokeBudget);

    Generator still;  // no segment replaced: the levels never stop fitting
    still.inner = {{0.5, 0.5}};
    still.marks = {Mark::Keep, Mark::Keep};
    EXPECT_EQ(highestLevel(still), kMaxGeneratorLevel);
    EXPECT_EQ(strokesAt(still, kMaxGeneratorLevel), 2);
}
