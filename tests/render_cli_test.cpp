/*
 * Runs the render command-line tool through the `render` helper and checks what it writes and
 * returns. A table of bad argument lists, run as one parameterised test each, pins down that every
 * refusal is exit code 2, an empty stdout and exactly one stderr line naming the problem. The
 * trace tests then check the text of drawing calls a figure produces: its opening lines, a digest
 * for each level of each figure, and that a figure's code, or an omitted level, gives the same
 * trace as its name or level 1.
 */
#include <gtest/gtest.h>

#include "support/row_name.h"
#include "support/run_render.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QStringList>
#include <utility>
#include <vector>

namespace {

using trevanos::test::render;
using Result = trevanos::test::RenderResult;

// One refused command line: a description for failure messages, the arguments handed to `render`,
// and a piece of text its single stderr line must contain.
struct BadArguments {
    const char* what;
    QStringList arguments;
    // Matched as a substring, so it can be a whole message or only the part that names the option
    // or the allowed values.
    const char* mentions;  // the stderr line names the problem or what is allowed
};

// GoogleTest calls this to print a parameter, so a failing row shows its description rather than
// the struct's raw bytes.
void PrintTo(const BadArguments& b, std::ostream* os) { *os << b.what; }

}  // namespace

// Fixture for the refusal table; each `BadArguments` row below becomes one test.
class RenderRejects : public testing::TestWithParam<BadArguments> {};

TEST_P(RenderRejects, WithOneLineAndExitCodeTwo)
{
    // The expectations all hold for every row; `what` is streamed into each so a failure names the
    // row.
    const BadArguments& b = GetParam();
    const Result r = render(b.arguments);
    // Exit code 2 is the one code every refusal must share, whatever kind of run the arguments
    // were aiming at.
    EXPECT_EQ(r.exitCode, 2) << b.what;
    // A refused run must print nothing on stdout, not even the start of a trace.
    EXPECT_TRUE(r.out.isEmpty()) << b.what;
    // Exactly one newline, together with the check below that it comes last, means one terminated
    // line. A raw newline copied from an argument would make the count 2, which is why the
    // file-name rows expect it escaped as `\n`.
    EXPECT_EQ(r.err.count('\n'), 1) << b.what << ": " << r.err.constData();
    EXPECT_TRUE(r.err.endsWith('\n'));
    // For the argument-echo rows this is the escaped form: `"co\npo\x1b[31m"` must come back as
    // `'co\npo\x1B[31m'`, with a backslash-n and an upper-case hex escape, so neither a line break
    // nor a terminal escape sequence reaches stderr.
    EXPECT_TRUE(r.err.contains(b.mentions)) << b.what << ": " << r.err.constData();
}

// The rows run from plain range and parse errors, through repeated options and escaped file names,
// to options that belong to another kind of run. Those must be refused by name, not ignored. Test
// names come from `rowName`.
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

// The trace first replays the redraw: a clear, then a 6000-twip square drawn as four relative
// lines in black from `pset 1260 5`, then the figure's own driver from `pset 2760 5255`.
TEST(RenderTrace, StartsWithTheRedrawsClearThenTheDriver)
{
    // Sierpinski at level 1 keeps the trace short enough to count line by line.
    const Result r = render({"--figure", "sierpinski", "--level", "1", "--trace"});
    // ASSERT, so a failed run stops here instead of comparing an empty trace.
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_TRUE(r.err.isEmpty());
    // Splitting text that ends in a newline yields one empty element after the last line, which
    // the count below includes.
    const QList<QByteArray> lines = r.out.split('\n');
    // The first two driver lines are pinned here; the rest of that level's 16 lines are only
    // counted.
    const QList<QByteArray> head = {"cls", "pset 1260 5", "rline 6000 0 #000000", "rline 0 6000 #000000",
                                    "rline -6000 0 #000000", "rline 0 -6000 #000000", "pset 2760 5255",
                                    "rline 750 -750", "rline 1500 0"};
    EXPECT_EQ(lines.mid(0, head.size()), head);
    // 1 `cls` + 1 `pset` + 4 square lines + 1 `pset` + 16 driver lines = 23 lines, plus the empty
    // element after the final newline, gives 24.
    EXPECT_EQ(lines.size(), 1 + 1 + 4 + 1 + 16 + 1) << "the last line ends with a newline too";
}

// The trace of every figure at every level, as its first 16 hex digits of
// SHA-256: the marks a figure leaves for its copies draw nothing, so the
// drawing calls stay exactly what they were before the copies had colours.
TEST(RenderTrace, EveryLevelOfEveryFigureAsItWasBeforeTheCopies)
{
    // Element k of each list is the digest for level k + 1, so a list's length is how many levels
    // that figure is checked at: copo 7, sierpinski 8, dragon 14. Copo and anticopo share their
    // level 1 digest, so their first-level traces are identical.
    const std::vector<std::pair<const char*, std::vector<const char*>>> digests = {
    {"copo", {"bb1963e8c541c7cb", "ecaad44d4c7e6fec", "6444087d885d02bc", "284462d52dba9cc4", "3ad0bd54a4be06a6", "558430260fa00d4a", "ad45e46860edf0d7"}},
    {"anticopo", {"bb1963e8c541c7cb", "d373edbd76d8f837", "55b9abf284ff6c30", "fadc1e971f8e4a07", "014e58b08f3c4b70", "0c539eab97fd7bba", "07aaea9c6d5208e1"}},
    {"sierpinski", {"018cbdbd11003660", "918e32151b8c4094", "b4a6e868895bebdc", "3885511aecc11d2d", "a80d088a38fc50e0", "34b4e05ddadedb6d", "bf3f418b7ae1af6f", "5f808792c42fc07b"}},
    {"dragon", {"07087a9b2cb2c28f", "20e13cb22985e1b0", "949de18af1833fad", "05e3f9197634b55d", "c8e9bc20d4594727", "8a8e4952167b6d93", "1c3a5aa983aff4b1", "3bacf257a237d24b", "af16efdb9ea62433", "cd73e2260d21136d", "cda9321d49363bb6", "20371fda5510a1c6", "881e66e9ce5468ca", "548a74174ce8c297"}},
    {"hilbert", {"b4c6ee4398d2846f", "dccaa5de182e3f11", "41e1b985e91fddec", "121ba50f1386657a", "c4b357645281e70c", "2208f426a6c706cd", "046a3b1b07d90880", "dee5c929f152d53e", "1bf1a5bed0214b4b"}},
    {"mandelbrot", {"c1197e94dece1322", "6d3b1971e8abbbb9", "522f33dae3422052", "f21b50e3a9893e91", "2dfb2be5a1ff56a2"}},
    {"arbol", {"fe33da2dcd9ba987", "1360e5ece7f4e9b4", "675dbf99f3efae16", "6d261a1a82ab4cd1", "4ca71ba2edc718fa", "8b73491f015782e2", "96a2c80518ca2fb0", "0517bed47e4b9f46", "6bb5edb5736b450a"}},
    {"alfombra", {"ba8240aef1692bae", "f9fa9219d9d74fb0", "32c74df6ff883cff", "22c809916f78d0b9", "9817c369e6d99121", "3572a1cbf4ab3afb", "0d78620af6a06d8c"}},
    };
    // One run per figure and level, each compared against its own digest.
    for (const auto& [figure, levels] : digests)
        for (std::size_t k = 0; k < levels.size(); ++k) {
            // `k` starts at 0, so levels start at 1, matching the lowest level the refusal table
            // accepts.
            const Result r = render({"--figure", figure, "--level", QString::number(k + 1), "--trace"});
            // ASSERT stops the whole test at the first run that fails, since its digest would say
            // nothing.
            ASSERT_EQ(r.exitCode, 0) << figure;
            // `left(16)` keeps the first 16 hex digits, which are the first 8 bytes of the SHA-256
            // of the whole stdout.
            const QByteArray digest = QCryptographicHash::hash(r.out, QCryptographicHash::Sha256).toHex().left(16);
            // Streaming the figure and level makes a mismatch point at the exact run whose drawing
            // calls changed.
            EXPECT_EQ(digest, QByteArray(levels[k])) << figure << " level " << k + 1;
        }
}

// Figure code 6 must select the same figure as the name `arbol`, so both spellings produce an
// identical trace byte for byte.
TEST(RenderTrace, FigureByCodeEqualsFigureByName)
{
    // Only stdout is compared; exit codes are not checked here.
    EXPECT_EQ(render({"--figure", "6", "--level", "3", "--trace"}).out,
              render({"--figure", "arbol", "--level", "3", "--trace"}).out);
}

// Leaving out `--level` must behave exactly as `--level 1`, shown with dragon.
TEST(RenderTrace, LevelDefaultsToOne)
{
    // Both runs' whole traces are compared, so any difference in the redraw or the driver fails
    // the test.
    EXPECT_EQ(render({"--figure", "dragon", "--trace"}).out,
              render({"--figure", "dragon", "--level", "1", "--trace"}).out);
}
