#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "generator/generator_curve.h"
#include "generator/generator_numbers.h"
#include "generator_support.h"
#include "measure/figure_model.h"
#include "support/by_code.h"

using namespace trevanos;

namespace {

struct PresetCase {
    const char* file;
    int copies;                   // N
    std::vector<double> lengths;  // of the level-2 pieces, the initiator's side being 1
    double dimension;             // the closed form
    const char* equation;
    int overlapsFrom = 0;  // the level where the pieces first overlap, 0 where they never do
};

void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.file; }

const double kCesaroRatio = 1 / (2 + 2 * std::sin(85.0 / 2 * std::numbers::pi / 180));

const PresetCase kPresets[] = {
    {"copo.json", 4, {1.0 / 3}, std::log(4.0) / std::log(3.0), "4·(1/3)ᴰ = 1"},
    {"isla-cuadratica.json", 8, {0.25}, 1.5, "8·(1/4)ᴰ = 1"},
    {"dragon.json", 2, {std::sqrt(0.5)}, 2, "2·(√2/2)ᴰ = 1"},
    // The Lévy curve runs over its own strokes from level 5 on: its dimension
    // 2 is only an upper bound, that of a figure whose copies overlap.
    {"levy.json", 2, {std::sqrt(0.5)}, 2, "2·(√2/2)ᴰ = 1", 5},
    {"cesaro.json", 4, {kCesaroRatio}, std::log(4.0) / std::log(1 / kCesaroRatio), "4·(0,2984)ᴰ = 1"},
    {"minkowski.json", 8, {0.25}, 1.5, "8·(1/4)ᴰ = 1"},
    {"peano.json", 9, {1.0 / 3}, 2, "9·(1/3)ᴰ = 1"},
    {"koch-cuadrada.json", 5, {1.0 / 3}, std::log(5.0) / std::log(3.0), "5·(1/3)ᴰ = 1"},
};

std::string presetName(const testing::TestParamInfo<PresetCase>& info) { return testName(info.param.file); }

}  // namespace

class PresetNumbers : public testing::TestWithParam<PresetCase> {};

TEST_P(PresetNumbers, MatchTheClosedForms)
{
    const PresetCase& c = GetParam();
    const Generator g = preset(c.file);
    const GeneratorNumbers numbers = generatorNumbers(g);
    ASSERT_TRUE(numbers.dimension.value) << numbers.dimension.noDimension;
    EXPECT_NEAR(*numbers.dimension.value, c.dimension, 1e-9);
    EXPECT_EQ(numbers.dimension.pieces, c.copies);
    EXPECT_EQ(numbers.dimension.equation, c.equation);
    ASSERT_GE(numbers.levels.size(), 2u);
    const GeneratorLevel& second = numbers.levels[1];
    ASSERT_EQ(second.lengths.size(), c.lengths.size());
    for (std::size_t i = 0; i < c.lengths.size(); ++i)
        EXPECT_NEAR(second.lengths[i].length, c.lengths[i], 1e-12);
    // Every level: the pieces are what the drawing counts, and the length is
    // their sum.
    for (const GeneratorLevel& level : numbers.levels) {
        EXPECT_EQ(level.pieces, strokesAt(g, level.nivel)) << "level " << level.nivel;
        double sum = 0;
        for (const PieceLength& p : level.lengths)
            sum += p.length * static_cast<double>(p.count);
        EXPECT_NEAR(level.total, sum, 1e-9 * sum);
    }
    EXPECT_EQ(numbers.overlap.nivel, c.overlapsFrom) << numbers.overlap.sentence();
}

INSTANTIATE_TEST_SUITE_P(Generators, PresetNumbers, testing::ValuesIn(kPresets), presetName);

// The snowflake's and the island's presets are the built-in figures drawn
// another way: the same pieces, lengths, perimeters and areas, as exact
// texts and as numbers in units of the side.
class PresetAsBuiltIn : public testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(PresetAsBuiltIn, EveryLevel)
{
    const auto [file, code] = GetParam();
    const Generator g = preset(file);
    const GeneratorNumbers numbers = generatorNumbers(g);
    const FigureFacts facts = factsOf(byCode(code));
    const double l = 1000;
    const MeasureTable table = generatorTable(g, numbers, l);
    EXPECT_EQ(table.facts.dimension.formula(), facts.dimension.formula());
    EXPECT_NEAR(table.facts.dimension.value(), facts.dimension.value(), 1e-12);
    EXPECT_EQ(table.facts.totalName, facts.totalName);
    const int maximum = static_cast<int>(numbers.levels.size());
    ASSERT_GE(maximum, code == 0 ? 7 : 5);
    for (int n = 1; n <= (code == 0 ? 7 : 5); ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const LevelExact exact = exactAt(byCode(code), n);
        const MeasureRow& row = table.rows[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(row.pieces, static_cast<double>(exact.pieces));
        EXPECT_EQ(row.exactPiece, exact.piece.text());
        EXPECT_EQ(row.exactTotal, exact.total.text());
        EXPECT_EQ(row.exactArea, exact.area->text());
        EXPECT_NEAR(row.piece / l, exact.piece.value(1), 1e-12);
        EXPECT_NEAR(row.total / l, exact.total.value(1), 1e-9);
        ASSERT_TRUE(row.area);
        EXPECT_NEAR(*row.area / (l * l), exact.area->value(1), 1e-9);
    }
    EXPECT_TRUE(table.rows.back().limit());
    EXPECT_TRUE(std::isinf(table.rows.back().total));
}

INSTANTIATE_TEST_SUITE_P(Generators, PresetAsBuiltIn,
                         testing::Values(std::pair{"copo.json", 0}, std::pair{"isla-cuadratica.json", 5}));

namespace {

// A three-segment path of lengths 1/3, 1/3 and 1/2 from (0,0) to (1,0).
Generator threeLengths(std::vector<Mark> marks)
{
    const Point a{1.0 / 3, 0};
    // The second corner is 1/3 from a and 1/2 from (1,0).
    const double d = 2.0 / 3, r1 = 1.0 / 3, r2 = 0.5;
    const double along = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    Generator g;
    g.inner = {a, {a.x + along, std::sqrt(r1 * r1 - along * along)}};
    g.marks = std::move(marks);
    return g;
}

}  // namespace

TEST(GeneratorDimension, SeveralRatiosSolveTheirEquation)
{
    const GeneratorDimension d = dimensionOf(threeLengths({Mark::Replace, Mark::Mirror, Mark::Replace}));
    ASSERT_TRUE(d.value);
    EXPECT_FALSE(d.oneRatio);
    EXPECT_EQ(d.equation, "(1/2)ᴰ + 2·(1/3)ᴰ = 1");
    EXPECT_NEAR(std::pow(0.5, *d.value) + 2 * std::pow(1.0 / 3, *d.value), 1.0, 1e-12);
    EXPECT_EQ(d.solution, "D ≈ 1,1673");
}

TEST(GeneratorDimension, KeptSegmentsAreNotCopies)
{
    // Keeping the 1/2 leaves the two thirds: 2·(1/3)ᴰ = 1.
    const GeneratorDimension d = dimensionOf(threeLengths({Mark::Replace, Mark::Replace, Mark::Keep}));
    ASSERT_TRUE(d.value);
    EXPECT_NEAR(*d.value, std::log(2.0) / std::log(3.0), 1e-12);
    EXPECT_EQ(d.equation, "2·(1/3)ᴰ = 1");
    const GeneratorNumbers numbers = generatorNumbers(threeLengths({Mark::Replace, Mark::Replace, Mark::Keep}));
    // Level 3: 2·2 copies of 1/9 and the kept 1/2 and two kept 1/6.
    const GeneratorLevel& third = numbers.levels[2];
    EXPECT_EQ(third.pieces, 7);
    ASSERT_EQ(third.lengths.size(), 3u);
    EXPECT_EQ(third.lengths[0].count, 4);
    EXPECT_EQ(third.lengths[1].count, 2);
    EXPECT_EQ(third.lengths[2].count, 1);
    EXPECT_EQ(third.exactTotal->text(), "23/18·l");
}

TEST(GeneratorDimension, UndefinedSaysWhy)
{
    Generator allKept;
    allKept.inner = {{0.5, 0.5}};
    allKept.marks = {Mark::Keep, Mark::Keep};
    EXPECT_FALSE(dimensionOf(allKept).value);
    EXPECT_NE(dimensionOf(allKept).noDimension.find("Ningún segmento"), std::string::npos);

    Generator tall;  // a square bracket: every side as long as the whole
    tall.inner = {{0, 1}, {1, 1}};
    tall.marks = {Mark::Replace, Mark::Replace, Mark::Replace};
    EXPECT_FALSE(dimensionOf(tall).value);
    EXPECT_FALSE(dimensionOf(tall).noDimension.empty());
    // Its table still has every level and a limit.
    const GeneratorNumbers numbers = generatorNumbers(tall);
    const MeasureTable table = generatorTable(tall, numbers, 100);
    EXPECT_EQ(table.rows.size(), numbers.levels.size() + 1);
}

TEST(GeneratorDimension, SolverAgainstClosedForms)
{
    EXPECT_NEAR(solveDimension({1.0 / 3, 1.0 / 3, 1.0 / 3, 1.0 / 3}), std::log(4.0) / std::log(3.0), 1e-12);
    EXPECT_NEAR(solveDimension({0.5, 0.5, 0.5, 0.5}), 2.0, 1e-12);
    EXPECT_NEAR(solveDimension({0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9}), std::log(10.0) / std::log(1 / 0.9),
                1e-9);
}

TEST(GeneratorArea, InwardTeethAreTheAntiSnowflake)
{
    // The snowflake's generator with its tooth turned inward is the
    // anti-snowflake, the built-in code 1.
    Generator g = preset("copo.json");
    for (Point& p : g.inner)
        p.y = -p.y;
    const GeneratorNumbers numbers = generatorNumbers(g);
    ASSERT_TRUE(numbers.noArea.empty()) << numbers.noArea;
    for (int n = 1; n <= 7; ++n) {
        const GeneratorLevel& level = numbers.levels[static_cast<std::size_t>(n - 1)];
        ASSERT_TRUE(level.exactArea) << "level " << n;
        EXPECT_EQ(level.exactArea->text(), exactAt(byCode(1), n).area->text());
        EXPECT_NEAR(*level.area, exactAt(byCode(1), n).area->value(1), 1e-12);
    }
}

TEST(GeneratorArea, MirroredSegmentsTurnTheirTeethIn)
{
    // Level 2 is the plain generator on the initiator; from there every
    // mirrored piece puts its tooth inside: 4/3 − 12·(1/9)·(1/9) = 32/27.
    Generator g = preset("copo.json");
    for (Mark& m : g.marks)
        m = Mark::Mirror;
    const GeneratorNumbers numbers = generatorNumbers(g);
    const char* const areas[] = {"A₁", "4/3·A₁", "32/27·A₁"};
    for (int n = 1; n <= 3; ++n) {
        const GeneratorLevel& level = numbers.levels[static_cast<std::size_t>(n - 1)];
        ASSERT_TRUE(level.exactArea) << "level " << n;
        EXPECT_EQ(level.exactArea->text(), areas[n - 1]);
    }
}
