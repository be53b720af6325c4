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
    BadArguments{"strip levels not numbers", {"--figure", "copo", "--strip", "a,b", "-o", "x.png"}, "'a,b'"},
    BadArguments{"strip of nine levels", {"--figure", "dragon", "--strip", "1-9", "-o", "x.png"}, "'1-9'"},
    BadArguments{"strip as an SVG", {"--figure", "copo", "--strip", "1-4", "-o", "x.svg"},
                 "--strip only makes a whole PNG"},
    BadArguments{"copies over the level before", {"--figure", "copo", "--copies", "--previous", "-o", "x.png"},
                 "--copies only makes a whole PNG"},
    BadArguments{"copies in a trace", {"--figure", "copo", "--copies", "--trace"},
                 "not with --figure F --trace"},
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
    BadArguments{"figure beside the question", {"--measures", "copo", "--figure", "2"}, "drop it"},
    // A file name in a message is escaped, whatever was being written.
    BadArguments{"a newline in a GIF's name", {"--figure", "3", "--animate", "-o", "/nonexistent/a\nb.gif"},
                 "'/nonexistent/a\\nb.gif'"},
    BadArguments{"an escape sequence in a GIF's name",
                 {"--figure", "3", "--animate", "-o", "/nonexistent/\x1b[31mrojo.gif"}, "\\x1B[31mrojo.gif"},
    BadArguments{"a newline in a frames folder", {"--figure", "3", "--animate", "--frames", "/dev/null/a\nb"},
                 "'/dev/null/a\\nb'"},
    BadArguments{"a newline in a worksheet's name", {"--worksheet", "copo", "-o", "/nonexistent/a\nb.pdf"},
                 "'/nonexistent/a\\nb.pdf'"},
    // Each kind of run takes its own options only: one that does not apply is
    // refused, naming it and the kind, rather than ignored.
    BadArguments{"zoom in an animation", {"--figure", "copo", "--animate", "-o", "x.gif", "--zoom", "2"},
                 "--zoom goes only with --figure F -o FILE, not with --figure F --animate"},
    BadArguments{"center in an animation", {"--figure", "copo", "--animate", "-o", "x.gif", "--center", "10,10"},
                 "--center goes only with --figure F -o FILE, not with --figure F --animate"},
    BadArguments{"animate with measures", {"--measures", "copo", "--animate"},
                 "--animate goes only with --figure F --animate, not with --measures F"},
    BadArguments{"seconds with measures", {"--measures", "copo", "--seconds", "2"}, "not with --measures F"},
    BadArguments{"fps with measures", {"--measures", "copo", "--fps", "10"}, "not with --measures F"},
    BadArguments{"frames with measures", {"--measures", "copo", "--frames", "d"}, "not with --measures F"},
    BadArguments{"from-level with measures", {"--measures", "copo", "--from-level", "1"}, "not with --measures F"},
    BadArguments{"previous with measures", {"--measures", "copo", "--previous"},
                 "--previous does not go with --measures F"},
    BadArguments{"zoom with measures", {"--measures", "copo", "--zoom", "2"}, "--zoom goes only with"},
    BadArguments{"center with measures", {"--measures", "copo", "--center", "1,1"}, "--center goes only with"},
    BadArguments{"a file for measures", {"--measures", "copo", "-o", "m.txt"}, "-o does not go with --measures F"},
    BadArguments{"animate with a box count", {"--boxcount", "copo", "--animate"}, "not with --boxcount F"},
    BadArguments{"seconds with a box count", {"--boxcount", "copo", "--seconds", "2"}, "not with --boxcount F"},
    BadArguments{"previous with a box count", {"--boxcount", "copo", "--previous"},
                 "--previous does not go with --boxcount F"},
    BadArguments{"zoom with a box count", {"--boxcount", "copo", "--zoom", "2"}, "not with --boxcount F"},
    BadArguments{"scale with a box count", {"--boxcount", "copo", "--scale", "2"},
                 "--scale does not go with --boxcount F"},
    BadArguments{"animate with a worksheet", {"--worksheet", "copo", "-o", "h.pdf", "--animate"},
                 "not with --worksheet F"},
    BadArguments{"fps with a worksheet", {"--worksheet", "copo", "-o", "h.pdf", "--fps", "10"},
                 "not with --worksheet F"},
    BadArguments{"previous with a worksheet", {"--worksheet", "copo", "-o", "h.pdf", "--previous"},
                 "--previous does not go with --worksheet F"},
    BadArguments{"center with a worksheet", {"--worksheet", "copo", "-o", "h.pdf", "--center", "1,1"},
                 "not with --worksheet F"},
    BadArguments{"scale with a worksheet", {"--worksheet", "copo", "-o", "h.pdf", "--scale", "2"},
                 "--scale does not go with --worksheet F"},
    BadArguments{"level with a worksheet", {"--worksheet", "copo", "-o", "h.pdf", "--level", "2"},
                 "--worksheet takes --levels A-B"},
    BadArguments{"csv with a figure", {"--figure", "copo", "-o", "x.png", "--csv"},
                 "--csv goes only with --measures F, not with --figure F -o FILE"},
    BadArguments{"size with a figure", {"--figure", "copo", "-o", "x.png", "--size", "64"},
                 "--size goes only with --boxcount F"},
    BadArguments{"levels 9-1 with a figure", {"--figure", "copo", "-o", "x.png", "--levels", "9-1"},
                 "--levels goes only with --worksheet F"},
    BadArguments{"grid x with a figure", {"--figure", "copo", "-o", "x.png", "--grid", "x"},
                 "--grid goes only with --worksheet F"},
    BadArguments{"solutions with a figure", {"--figure", "copo", "-o", "x.png", "--solutions"},
                 "--solutions goes only with --worksheet F"},
    BadArguments{"scale with a trace", {"--figure", "copo", "--trace", "--scale", "2"},
                 "--scale does not go with --figure F --trace"},
    BadArguments{"csv with an explanation", {"--explain", "copo", "-o", "x.png", "--csv"},
                 "not with --explain F -o FILE"},
    BadArguments{"levels with an explanation", {"--explain", "copo", "-o", "x.png", "--levels", "9-1"},
                 "not with --explain F -o FILE"},
    BadArguments{"level with an explanation", {"--explain", "copo", "-o", "x.png", "--level", "2"},
                 "--level does not go with --explain F -o FILE"},
    BadArguments{"previous with an explanation trace", {"--explain", "copo", "--trace", "--previous"},
                 "--previous does not go with --explain F --trace"},
    BadArguments{"size with a window", {"--window", "-o", "x.png", "--size", "64"}, "not with --window"},
    BadArguments{"grid with a window", {"--window", "-o", "x.png", "--grid", "x"}, "not with --window"},
    BadArguments{"solutions with a window", {"--window", "-o", "x.png", "--solutions"}, "not with --window"},
    BadArguments{"zoom with a window", {"--window", "-o", "x.png", "--zoom", "2"}, "not with --window"},
    BadArguments{"trace with a window", {"--window", "--trace"}, "--trace does not go with --window"}),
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
