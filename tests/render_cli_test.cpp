#include <gtest/gtest.h>

#include "support/row_name.h"
#include "support/run_render.h"

#include <QProcess>
#include <QStringList>

namespace {

using trevanos::test::render;
using Result = trevanos::test::RenderResult;

struct BadArguments {
    const char* what;
    QStringList arguments;
    const char* mentions;  // the stderr line names the problem or what is allowed
};

void PrintTo(const BadArguments& b, std::ostream* os) { *os << b.what; }

}  // namespace

class RenderRejects : public testing::TestWithParam<BadArguments> {};

TEST_P(RenderRejects, WithOneLineAndExitCodeTwo)
{
    const BadArguments& b = GetParam();
    const Result r = render(b.arguments);
    EXPECT_EQ(r.exitCode, 2) << b.what;
    EXPECT_TRUE(r.out.isEmpty()) << b.what;
    EXPECT_EQ(r.err.count('\n'), 1) << b.what << ": " << r.err.constData();
    EXPECT_TRUE(r.err.endsWith('\n'));
    EXPECT_TRUE(r.err.contains(b.mentions)) << b.what << ": " << r.err.constData();
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderRejects, testing::Values(
    BadArguments{"unknown figure", {"--figure", "koch", "--level", "1", "--trace"}, "copo, anticopo"},
    BadArguments{"figure code out of range", {"--figure", "8", "--trace"}, "0..7"},
    BadArguments{"level above the maximum", {"--figure", "copo", "--level", "8", "--trace"}, "1..7"},
    BadArguments{"level zero", {"--figure", "dragon", "--level", "0", "--trace"}, "1..14"},
    BadArguments{"level not a number", {"--figure", "3", "--level", "x2", "--trace"}, "not a whole number"},
    BadArguments{"no output", {"--figure", "3", "--level", "2"}, "--trace or -o"},
    BadArguments{"no figure", {"--trace"}, "--figure"},
    BadArguments{"unknown option", {"--figure", "3", "--colour", "red", "--trace"}, "colour"},
    BadArguments{"two outputs", {"--figure", "3", "--trace", "-o", "x.png"}, "choose one"},
    BadArguments{"stray argument", {"--figure", "3", "--trace", "extra"}, "extra"},
    BadArguments{"scale out of range", {"--figure", "3", "--scale", "0", "-o", "x.png"}, "1..8"},
    BadArguments{"unknown short option", {"-V"}, "Unknown option 'V'; see --help"},
    BadArguments{"Qt's help, not offered", {"--help-all"}, "Unknown option 'help-all'"},
    BadArguments{"output given twice", {"--figure", "3", "-o", "/nonexistent/a.png", "-o", "/nonexistent/b.png"},
                 "-o is given more than once"},
    BadArguments{"output given by both its names", {"--figure", "3", "--output", "/nonexistent/a.png", "-o",
                 "/nonexistent/b.png"}, "--output is given more than once"},
    BadArguments{"level given twice", {"--figure", "3", "--level", "2", "--level", "3", "--trace"},
                 "--level is given more than once"},
    BadArguments{"trace given twice", {"--figure", "3", "--trace", "--trace"}, "--trace is given more than once"},
    BadArguments{"control characters in a figure", {"--figure", "co\npo\x1b[31m", "--trace"}, "'co\\npo\\x1B[31m'"},
    BadArguments{"a newline in a file name", {"--figure", "3", "-o", "/nonexistent/a\nb.png"}, "a\\nb.png"},
    BadArguments{"unknown figure to measure", {"--measures", "koch"}, "copo, anticopo"},
    BadArguments{"two questions", {"--measures", "copo", "--boxcount", "copo"}, "exclude each other"},
    BadArguments{"csv with a box count", {"--boxcount", "copo", "--csv"}, "--csv goes only with --measures"},
    BadArguments{"size not a power of 2", {"--boxcount", "copo", "--size", "1000"}, "4096"},
    BadArguments{"box count level too high", {"--boxcount", "mandelbrot", "--level", "6"}, "1..5"},
    BadArguments{"levels the wrong way round", {"--worksheet", "copo", "--levels", "3-1", "-o", "h.pdf"},
                 "the first not after the last"},
    BadArguments{"levels not a range", {"--worksheet", "copo", "--levels", "2", "-o", "h.pdf"}, "A-B"},
    BadArguments{"unknown paper", {"--worksheet", "copo", "--grid", "rayas", "-o", "h.pdf"}, "cuadricula, puntos"},
    BadArguments{"worksheet without a file", {"--worksheet", "copo"}, "-o FILE.pdf"},
    BadArguments{"worksheet as a picture", {"--worksheet", "copo", "-o", "h.png"}, ".pdf"},
    BadArguments{"figure beside the question", {"--measures", "copo", "--figure", "2"}, "drop it"}),
    trevanos::test::rowName<BadArguments>);

TEST(RenderTrace, StartsWithTheRedrawsClearThenTheDriver)
{
    const Result r = render({"--figure", "sierpinski", "--level", "1", "--trace"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_TRUE(r.err.isEmpty());
    const QList<QByteArray> lines = r.out.split('\n');
    const QList<QByteArray> head = {"cls", "pset 1260 5", "rline 6000 0 #000000", "rline 0 6000 #000000",
                                    "rline -6000 0 #000000", "rline 0 -6000 #000000", "pset 2760 5255",
                                    "rline 750 -750", "rline 1500 0"};
    EXPECT_EQ(lines.mid(0, head.size()), head);
    EXPECT_EQ(lines.size(), 1 + 1 + 4 + 1 + 16 + 1) << "the last line ends with a newline too";
}

TEST(RenderTrace, FigureByCodeEqualsFigureByName)
{
    EXPECT_EQ(render({"--figure", "6", "--level", "3", "--trace"}).out,
              render({"--figure", "arbol", "--level", "3", "--trace"}).out);
}

TEST(RenderTrace, LevelDefaultsToOne)
{
    EXPECT_EQ(render({"--figure", "dragon", "--trace"}).out,
              render({"--figure", "dragon", "--level", "1", "--trace"}).out);
}
