// The two construction drawings of the explanation box.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "canvas/trace_surface.h"
#include "explain/diagrams.h"
#include "explain_box.h"

namespace trevanos::testing {
namespace {

std::string traceOf(void (*diagram)(Surface&))
{
    std::string text;
    {
        TraceWriter out(text);
        TraceSurface caja(out, kBlack);
        diagram(caja);
    }
    return text;
}

// The strokes in their order matter: guides go over the red strokes in the
// quadratic Koch drawing, and under them in the dragon's lower drawing.
TEST(QuadraticKochDiagram, DrawsTheSideThenTheGeneratorThenTheGuides)
{
    EXPECT_EQ(traceOf(dpm),
              "drawwidth 3\n"
              "pset 8400 100\n"
              "rline 2000 0 #FF0000\n"
              "pset 8400 1200 #FF0000\n"
              "rline 500 0 #FF0000\n"
              "rline 0 -500 #FF0000\n"
              "rline 500 0 #FF0000\n"
              "rline 0 1000 #FF0000\n"
              "rline 500 0 #FF0000\n"
              "rline 0 -500 #FF0000\n"
              "rline 500 0 #FF0000\n"
              "drawwidth 1\n"
              "drawstyle 2\n"
              "line 8400 100 8400 1200\n"
              "line 8900 100 8900 1200\n"
              "line 9400 100 9400 1200\n"
              "line 9900 100 9900 1200\n"
              "line 10400 100 10400 1200\n"
              "drawstyle 0\n");
}

TEST(DragonDiagram, DrawsC1ThenTheGuidesOfC2ThenC2)
{
    EXPECT_EQ(traceOf(dpdra),
              "drawwidth 2\n"
              "pset 8400 50\n"
              "rline 636.40 636.40 #FF0000\n"
              "rline 636.40 -636.40 #FF0000\n"
              "drawstyle 2\n"
              "drawwidth 1\n"
              "rline -1272.79 0\n"
              "pset 8400 900\n"
              "rline 636.40 636.40\n"
              "rline 636.40 -636.40\n"
              "pset 8400 900\n"
              "rline 636.40 0\n"
              "drawstyle 0\n"
              "drawwidth 2\n"
              "rline 636.40 0 #FF0000\n"
              "pset 8400 900\n"
              "rline 0 636.40 #FF0000\n"
              "rline 636.40 0 #FF0000\n"
              "rline 0 -636.40 #FF0000\n"
              "drawwidth 1\n");
}

TEST(DragonDiagram, ChordClosesOnTheStartDotInSinglePrecision)
{
    BoxRecorder caja;
    dpdra(caja);
    // The third stroke is the dotted chord back along y = 50. The legs are
    // 636.3961181640625 in single precision and the chord -1272.792236328125,
    // so it ends a thousandth of a twip right of the dot, not short of it.
    ASSERT_GE(caja.strokes.size(), 4u);
    const auto& chord = caja.strokes[3];
    EXPECT_EQ(chord.style, Surface::kDotted);
    EXPECT_EQ(chord.x2, 8400.0009765625f);
    EXPECT_EQ(chord.y2, 50.0f);
    EXPECT_EQ(caja.currentX(), 9036.3961181640625f);
    EXPECT_EQ(caja.currentY(), 900.0f);
}

struct Drawing {
    const char* name;
    void (*draw)(Surface&);
    float endX, endY;
};

void PrintTo(const Drawing& d, std::ostream* os) { *os << d.name; }

class Diagram : public ::testing::TestWithParam<Drawing> {};

TEST_P(Diagram, LeavesTheBoxPenAsTheTextNeedsIt)
{
    // A pen colour the drawing never uses, to see that it is left alone.
    constexpr Rgb kPen{12, 34, 56};
    BoxRecorder caja(kPen);
    GetParam().draw(caja);

    EXPECT_EQ(caja.drawWidth(), 1);
    EXPECT_EQ(caja.drawStyle(), Surface::kSolid);
    EXPECT_EQ(caja.foreColor(), kPen);
    EXPECT_NEAR(caja.currentX(), GetParam().endX, 0.005);
    EXPECT_NEAR(caja.currentY(), GetParam().endY, 0.005);
}

TEST_P(Diagram, StaysRightOfTheText)
{
    BoxRecorder caja;
    GetParam().draw(caja);
    ASSERT_FALSE(caja.strokes.empty());
    for (const auto& s : caja.strokes) {
        EXPECT_GE(std::min(s.x1, s.x2), 8400.0f);
        // Dotted strokes are always one pixel wide.
        if (s.style == Surface::kDotted) {
            EXPECT_EQ(s.width, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Both, Diagram,
                         ::testing::Values(Drawing{"dpm", dpm, 10400.0f, 1200.0f},
                                           Drawing{"dpdra", dpdra, 9036.40f, 900.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trevanos::testing
