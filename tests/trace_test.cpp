/*
 * Tests that a TraceSurface writes each call to a TraceWriter as one line of text in a fixed
 * format. Numbers are written whole or with two decimals, and a number too long to write fails the
 * trace and stops all later writing. The surface's current point keeps full fractions even though
 * the trace rounds them.
 */
#include <gtest/gtest.h>

#include "canvas/trace_surface.h"

using namespace trevanos;

TEST(Trace, WritesEveryCallInTheFixedFormat)
{
    std::string text;
    {
        TraceWriter out(text);
        TraceSurface s(out, kRed);
        s.cls();
        s.pset(2500, 5850);
        s.pset(8400, 1200, kRed);
        s.line(1260, 5, 1260, 6005);
        s.line(1260, 5, 7260, 5, kSkyBlue);
        s.rline(-750, 0);
        s.rline(636.3961181640625f, -636.3961181640625f, kBlack);
        s.setForeColor(Rgb{0x12, 0xAB, 0x0F});
        s.setDrawWidth(3);
        s.setDrawStyle(2);
        s.print(R"( dice "hola" \ adiós)", PrintMode::Stay);
        s.print(" fin", PrintMode::End);
        s.print("", PrintMode::Blank);
    }
    // A call with no colour of its own writes none, while an explicit colour is written as
    // upper-case "#RRGGBB". Printed text is quoted, with quotes and backslashes escaped. A Blank
    // print writes "print end" with no text.
    EXPECT_EQ(text,
              "cls\n"
              "pset 2500 5850\n"
              "pset 8400 1200 #FF0000\n"
              "line 1260 5 1260 6005\n"
              "line 1260 5 7260 5 #C0FFFF\n"
              "rline -750 0\n"
              "rline 636.40 -636.40 #000000\n"
              "forecolor #12AB0F\n"
              "drawwidth 3\n"
              "drawstyle 2\n"
              "print stay \" dice \\\"hola\\\" \\\\ adiós\"\n"
              "print end \" fin\"\n"
              "print end\n");
}

TEST(Trace, FractionsRoundToTwoDecimalsAndWholeNumbersStayWhole)
{
    // The value -0.0 still writes "0". 8400.0009765625 is not whole, so it gets two decimals,
    // "8400.00", even though they are zeros.
    const std::vector<std::pair<double, std::string>> cases = {
        {-750, "-750"}, {0, "0"}, {-0.0, "0"}, {8400.0009765625, "8400.00"},
        {9672.79, "9672.79"}, {0.5, "0.50"}, {-1272.792236328125, "-1272.79"},
    };
    for (const auto& [value, expected] : cases) {
        std::string text;
        {
            TraceWriter out(text);
            out.number(value);
        }
        EXPECT_EQ(text, expected);
    }
}

// A number too long for two fixed decimals in the writer's room fails the
// trace, rather than putting whatever bytes lay there in the text.
TEST(Trace, ANumberTooLongToWriteFailsTheTrace)
{
    std::string text;
    TraceWriter out(text);
    TraceSurface s(out, kRed);
    s.pset(2500, 5850);
    EXPECT_TRUE(out.failure().empty());
    // The failure message names the number as written in exponent form. The pset that follows
    // leaves no line in the text.
    s.pset(1e30f, 5);
    s.pset(10, 20);
    EXPECT_FALSE(out.finish());
    EXPECT_NE(out.failure().find("e+30"), std::string::npos) << out.failure();
    EXPECT_EQ(text.find("pset 10 20"), std::string::npos) << "nothing is written after the failure";
    for (const char c : text)
        EXPECT_TRUE(c == '\n' || (c >= ' ' && c < 127)) << "stray byte " << int(c);
}

TEST(Surface, CurrentPointFollowsEveryCallAndKeepsFractions)
{
    std::string text;
    TraceWriter out(text);
    TraceSurface s(out, kBlack);
    s.pset(8400, 50);
    s.rline(636.3961181640625f, 636.3961181640625f);
    s.rline(636.3961181640625f, -636.3961181640625f);
    s.rline(-1272.792236328125f, 0);
    // 8400 + 636.396… + 636.396… − 1272.792… comes to 8400.0009765625 in float, which the trace
    // would write as 8400.00. Y returns exactly to 50.
    EXPECT_FLOAT_EQ(s.currentX(), 8400.0009765625f);
    EXPECT_EQ(s.currentY(), 50);
    s.line(1, 2, 3, 4, kRed);
    EXPECT_EQ(s.currentX(), 3);
    EXPECT_EQ(s.currentY(), 4);
    // A Blank print moves X back to 0.
    s.print("", PrintMode::Blank);
    EXPECT_EQ(s.currentX(), 0);
    EXPECT_EQ(s.foreColor(), kBlack) << "an explicit colour leaves the pen alone";
}
