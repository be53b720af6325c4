#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "generator/generator_numbers.h"
#include "generator/generator_overlap.h"
#include "generator_support.h"

using namespace trevanos;

namespace {

struct OverlapCase {
    const char* name;
    Initiator initiator;
    std::vector<Point> inner;
    Overlap::Kind kind;
    int nivel;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

Generator generatorOf(const OverlapCase& c)
{
    Generator g;
    g.initiator = c.initiator;
    g.inner = c.inner;
    g.marks.assign(c.inner.size() + 1, Mark::Replace);
    return g;
}

const double kTall = std::sqrt(3.0) / 6 * 1.5;  // a snowflake tooth half as tall again

const OverlapCase kCases[] = {
    // A loop: the fourth segment comes down across the first.
    {"loop", Initiator::Segment, {{0.7, 0}, {0.7, 0.3}, {0.4, 0.3}, {0.4, -0.3}}, Overlap::Kind::Cross, 2},
    // Up a stroke and straight back down it.
    {"spike", Initiator::Segment, {{0.5, 0}, {0.5, 0.3}, {0.5, 0}}, Overlap::Kind::Share, 2},
    // Two strokes along the same stretch, not one after the other.
    {"doubled", Initiator::Segment, {{0.6, 0}, {0.6, 0.2}, {0.3, 0.2}, {0.3, 0}, {0.8, 0}}, Overlap::Kind::Share, 2},
    // The loop closes on a corner: passing through a point is not crossing,
    // but this pass goes from one side of the other to the other.
    {"corner", Initiator::Segment, {{0.5, 0}, {0.5, 0.3}, {0.3, 0.3}, {0.5, 0}, {0.5, -0.3}, {0.7, -0.3}}, Overlap::Kind::Cross, 2},
    // A zigzag whose level 2 is clear; at level 3 its copies cross twice
    // (worked out with exact fractions).
    {"zigzag", Initiator::Segment, {{0, -0.25}, {0.25, 0.25}}, Overlap::Kind::Cross, 3},
    // Three tall teeth pointing into a triangle meet past its centre.
    {"teeth inward", Initiator::Triangle, {{1.0 / 3, 0}, {0.5, -kTall}, {2.0 / 3, 0}}, Overlap::Kind::Cross, 2},
    // The same teeth outward stay clear of each other.
    {"teeth outward", Initiator::Triangle, {{1.0 / 3, 0}, {0.5, kTall}, {2.0 / 3, 0}}, Overlap::Kind::None, 0},
};

}  // namespace

class OverlapDetection : public testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapDetection, FindsTheKindAndTheLevel)
{
    const OverlapCase& c = GetParam();
    const Overlap o = findOverlap(generatorOf(c));
    EXPECT_EQ(o.kind, c.kind);
    EXPECT_EQ(o.nivel, c.nivel);
}

INSTANTIATE_TEST_SUITE_P(Generators, OverlapDetection, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OverlapCase>& info) { return testName(info.param.name); });

// The Peano curve touches itself at corners at every level, and never
// crosses: touching is no overlap.
TEST(OverlapDetection, PeanoOnlyTouches)
{
    EXPECT_FALSE(findOverlap(preset("peano.json")).found());
}

TEST(OverlapDetection, OverlapTakesTheAreaAndSaysSo)
{
    const auto teeth = std::find_if(std::begin(kCases), std::end(kCases),
                                    [](const OverlapCase& c) { return std::string(c.name) == "teeth inward"; });
    const Generator inward = generatorOf(*teeth);
    const GeneratorNumbers numbers = generatorNumbers(inward);
    EXPECT_FALSE(numbers.levels.back().area);
    EXPECT_FALSE(numbers.noArea.empty());
    EXPECT_EQ(numbers.overlap.sentence(),
              "Desde el nivel 2 la curva se cruza consigo misma: la dimensión calculada es solo una cota superior.");
}
