#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fractal/count_notes.h"
#include "fractal/figure_fractal.h"
#include "fractal/generator_fractal.h"
#include "measure/box_cells.h"
#include "generator_support.h"
#include "support/by_code.h"

using namespace trevanos;

// The numbers every kind of fractal gives "Medidas", its lab and the command
// line, asked of the concept alone: the eight figures and three examples.

namespace {

struct NumbersCase {
    std::string what;
    std::shared_ptr<const Fractal> fractal;
    double dimension;
    bool ownEquation;  // a pupil's generator: the equation Σ rᵢᴰ = 1 it solves
};

std::vector<NumbersCase> cases()
{
    const double koch = std::log(4.0) / std::log(3.0);
    const double dimensions[] = {koch, koch, 2, 2, 2, 1.5, std::log(2.0) / std::log(1.5),
                                 std::log(8.0) / std::log(3.0)};
    std::vector<NumbersCase> out;
    for (const Figure& f : kFigures)
        out.push_back({std::string(f.name), std::make_shared<FigureFractal>(f), dimensions[f.code()], false});
    out.push_back({"copo.json", std::make_shared<GeneratorFractal>(preset("copo.json")), koch, true});
    out.push_back({"levy.json", std::make_shared<GeneratorFractal>(preset("levy.json")), 2, true});
    out.push_back({"minkowski.json", std::make_shared<GeneratorFractal>(preset("minkowski.json")), 1.5, true});
    return out;
}

// Whether the text, or a text in it, puts in this number.
bool says(const CoreText& text, double value)
{
    for (const TextPart& p : text.parts)
        if ((p.kind == TextPart::Kind::Number && std::abs(p.value - value) < 1e-9) ||
            (p.kind == TextPart::Kind::Text && says(p.text, value)))
            return true;
    return false;
}

}  // namespace

// The table of every level and its limit, the similarity dimension beside
// it, and the note under it that states the dimension: the same for a
// figure and for a pupil's generator.
TEST(FractalNumbers, TheTableTheDimensionAndTheNote)
{
    for (const NumbersCase& c : cases()) {
        const Fractal& f = *c.fractal;
        const MeasureTable& t = f.measures();
        ASSERT_EQ(t.rows.size(), static_cast<std::size_t>(f.highest()) + 1) << c.what;
        for (int n = 1; n <= f.highest(); ++n)
            EXPECT_EQ(t.rows[static_cast<std::size_t>(n - 1)].nivel, n) << c.what;
        EXPECT_TRUE(t.rows.back().limit()) << c.what;
        EXPECT_GT(t.facts.l, 0) << c.what;

        const FractalDimension d = f.dimension();
        ASSERT_TRUE(d.value) << c.what;
        EXPECT_NEAR(*d.value, c.dimension, 1e-9) << c.what;
        // The CSV's dimension column and the lab's agree.
        EXPECT_NEAR(t.facts.dimension.value(), *d.value, 1e-9) << c.what;
        // Every one of these is N copies of one size: log N / log s.
        EXPECT_EQ(d.formula.rfind("log ", 0), 0u) << c.what << ": " << d.formula;
        EXPECT_EQ(!d.equation.empty(), c.ownEquation) << c.what;

        const CoreText note = f.measuresNote();
        EXPECT_FALSE(note.empty()) << c.what;
        EXPECT_TRUE(says(note, *d.value)) << c.what;
    }
}

// Copies of several sizes have no log N / log s: the lab sets the slope
// beside the equation.
TEST(FractalNumbers, SeveralRatiosGiveTheEquationAlone)
{
    Generator g;
    const Point a{1.0 / 3, 0};
    const double along = (4.0 / 9 + 1.0 / 9 - 1.0 / 4) / (4.0 / 3);
    g.inner = {a, {a.x + along, std::sqrt(1.0 / 9 - along * along)}};
    g.marks = {Mark::Replace, Mark::Mirror, Mark::Replace};
    const FractalDimension d = GeneratorFractal(g).dimension();
    ASSERT_TRUE(d.value);
    EXPECT_TRUE(d.formula.empty()) << d.formula;
    EXPECT_EQ(d.equation, "(1/2)ᴰ + 2·(1/3)ᴰ = 1");
}

// Whether a count need be redone: the same figure or the same generator,
// whichever object holds it, and never a figure for a generator that draws
// it another way.
TEST(FractalNumbers, TheSameFractalWhateverHoldsIt)
{
    Generator edited = preset("copo.json");
    edited.inner[0].y += 0.01;
    const FigureFractal copo(byCode(0)), copoAgain(byCode(0)), anticopo(byCode(1));
    const GeneratorFractal pupils(preset("copo.json")), pupilsAgain(preset("copo.json")), changed(edited);
    struct Case {
        const Fractal& a;
        const Fractal& b;
        bool same;
    };
    const Case table[] = {
        {copo, copoAgain, true},     {copo, anticopo, false}, {copo, pupils, false},
        {pupils, copo, false},       {pupils, pupilsAgain, true}, {pupils, changed, false},
    };
    for (std::size_t i = 0; i < std::size(table); ++i)
        EXPECT_EQ(table[i].a.sameAs(table[i].b), table[i].same) << "case " << i;
}

// Why the lab's slope lies far from a figure's dimension: nothing where they
// agree, the pieces' size first where the boxes are too small for them, then
// the figure's own reason, or the sizes that do not follow it yet.
TEST(FractalNumbers, TheCountNoteOnAFigure)
{
    struct Case {
        int figure;
        double slope;
        bool steadied;
        const char* begins;  // empty: no note
    };
    const Case table[] = {
        {0, 1.30, true, ""},
        {3, 1.70, true, "La curva dragón"},
        {6, 1.20, true, "Cada nivel del árbol"},
        {1, 1.50, true, "Los dientes del anticristal"},
        {4, 1.70, true, "Con estos tamaños de caja"},
        {3, 1.70, false, "A este nivel la pieza más pequeña"},
    };
    for (const Case& c : table) {
        BoxCountResult r;
        r.fit.points = 5;
        r.fit.smallest = 16;
        r.fit.slope = c.slope;
        r.steadied = c.steadied;
        r.piecePixels = 3;
        const CoreText note = FigureFractal(byCode(c.figure)).countNote(r);
        EXPECT_EQ(note.spanish.rfind(c.begins, 0), 0u) << c.figure << " " << c.slope << ": " << note.spanish;
        EXPECT_EQ(note.empty(), *c.begins == '\0') << c.figure;
    }
}

// The same for a pupil's generator: overlapping copies first where the
// slope falls short, then the pieces' size, then the sizes that do not yet
// follow the figure; nothing where they agree or there is no dimension.
TEST(FractalNumbers, TheCountNoteOnAPupilsFigure)
{
    const auto begins = [](const CoreText& t, const char* words) { return t.spanish.rfind(words, 0) == 0; };
    BoxCountResult r;
    r.fit.points = 5;
    r.fit.smallest = 8;
    r.steadied = true;
    r.piecePixels = 2;
    r.fit.slope = 1.3;
    EXPECT_TRUE(generatorCountNote(1.35, false, r).empty());
    EXPECT_TRUE(generatorCountNote(std::nullopt, true, r).empty());
    r.fit.slope = 1.1;
    EXPECT_TRUE(begins(generatorCountNote(1.5, true, r), "Las piezas de esta figura se solapan"));
    EXPECT_TRUE(begins(generatorCountNote(1.5, false, r), "Con estos tamaños de caja"));
    r.piecePixels = 6;
    EXPECT_TRUE(begins(generatorCountNote(1.5, false, r), "A este nivel la pieza más pequeña"));
    r.fit.slope = 1.9;  // above the bound: overlaps do not explain it
    EXPECT_TRUE(begins(generatorCountNote(1.5, true, r), "A este nivel la pieza más pequeña"));
}

// The lab's count through the concept, for both kinds: the mask at the side
// asked for, its sizes counted from one pixel up to the whole mask.
TEST(FractalNumbers, ABoxCountForEitherKind)
{
    for (const NumbersCase& c : cases()) {
        if (c.what != "dragon" && c.what != "copo.json")
            continue;
        const MaskCount count = c.fractal->boxCount(4, 512);
        ASSERT_TRUE(count.mask) << c.what;
        EXPECT_EQ(count.mask->side(), 512) << c.what;
        ASSERT_FALSE(count.result.counts.empty()) << c.what;
        EXPECT_EQ(count.result.counts.front().size, 1) << c.what;
        EXPECT_EQ(count.result.counts.back().size, 512) << c.what;
        EXPECT_EQ(count.result.counts.back().boxes, 1) << c.what;
        EXPECT_GT(count.result.pixelsPerTwip, 0) << c.what;
    }
}

// The counts themselves, pinned for the eight figures at their top levels and
// two examples (the dragon's pieces mirrored): every box size's count, the
// range fitted and the finest piece on the mask. One count serves every kind;
// a change to the mask's frame, its drawing or the range's choice shows here.
TEST(FractalNumbers, TheCountsOfEveryFigureAndTwoExamples)
{
    struct Case {
        std::shared_ptr<const Fractal> fractal;
        int level;
        std::vector<std::int64_t> boxes;  // of side 1, 2, 4, … 1024
        int smallest, largest;
        double piecePixels;
    };
    const auto figure = [](int code) { return std::make_shared<FigureFractal>(byCode(code)); };
    const auto pupils = [](const char* file) { return std::make_shared<GeneratorFractal>(preset(file)); };
    const Case table[] = {
        {figure(0), 7, {11465, 6378, 2987, 1238, 555, 226, 96, 34, 15, 4, 1}, 4, 128, 1.3715},
        {figure(1), 7, {13995, 7870, 3591, 1523, 608, 255, 89, 36, 12, 4, 1}, 4, 64, 1.6458},
        {figure(2), 8, {358593, 202390, 65536, 16384, 4096, 1024, 256, 64, 16, 4, 1}, 4, 32, 1.3824},
        {figure(3), 14, {81005, 37153, 15201, 4717, 1387, 407, 120, 39, 12, 4, 1}, 16, 128, 5.3992},
        {figure(4), 9, {524970, 262144, 65536, 16384, 4096, 1024, 256, 64, 16, 4, 1}, 4, 32, 1.9550},
        {figure(5), 5, {39388, 19652, 7993, 3140, 1095, 405, 133, 48, 16, 4, 1}, 8, 32, 2.4534},
        {figure(6), 9, {14605, 8366, 4276, 1970, 784, 279, 99, 32, 10, 3, 1}, 16, 64, 5.7941},
        {figure(7), 7, {344852, 135984, 43051, 11960, 3287, 864, 236, 60, 16, 4, 1}, 4, 16, 0.4678},
        {pupils("copo.json"), 6, {9692, 5594, 2854, 1219, 551, 214, 94, 34, 15, 4, 1}, 8, 128, 3.6459},
        {pupils("dragon.json"), 12, {21959, 15643, 8417, 3772, 1258, 393, 119, 39, 12, 4, 1}, 32, 128, 15.2288},
    };
    for (const Case& c : table) {
        const std::string what = std::string(c.fractal->name().spanish) + " " + std::to_string(c.level);
        const BoxCountResult r = c.fractal->boxCount(c.level, 1024).result;
        std::vector<std::int64_t> boxes;
        for (const BoxCount& b : r.counts)
            boxes.push_back(b.boxes);
        EXPECT_EQ(boxes, c.boxes) << what;
        EXPECT_EQ(r.fit.smallest, c.smallest) << what;
        EXPECT_EQ(r.fit.largest, c.largest) << what;
        EXPECT_NEAR(r.piecePixels, c.piecePixels, 1e-3) << what;
    }
}

// The lab's sentence under its chart, the window's and the page's: what to
// do with fewer than two sizes, the slope alone where the fractal has no
// similarity dimension, and beside it log N / log s, or the equation solved
// for D where the copies differ in size.
TEST(FractalNumbers, TheLabsSentenceUnderItsChart)
{
    struct Case {
        int points;
        FractalDimension dimension;
        const char* ends;        // the Spanish sentence's end
        const char* besideSlope;  // the formula put in as %5, or "" for none
    };
    const Case table[] = {
        {1, {1.2619, "log 4 / log 3", ""}, "para ajustar una recta.", ""},
        {5, {std::nullopt, "", ""}, "no tiene dimensión de semejanza.", ""},
        {5, {1.2619, "log 4 / log 3", ""}, "%5 ≈ %6.", "log 4 / log 3"},
        {5, {1.5, "", "(1/2)ᴰ + 2·(1/3)ᴰ = 1"}, "%5 ≈ %6.", "%1, D"},
    };
    for (const Case& c : table) {
        BoxCountResult r;
        r.fit = {1.234, 0, 4, 64, c.points};
        const CoreText t = countSlopeText(r, c.dimension);
        const std::string ends = c.ends;
        ASSERT_GE(t.spanish.size(), ends.size());
        EXPECT_EQ(t.spanish.substr(t.spanish.size() - ends.size()), ends) << t.spanish;
        if (c.points < 2) {
            EXPECT_TRUE(t.parts.empty());
            continue;
        }
        ASSERT_GE(t.parts.size(), 4u);
        EXPECT_TRUE(says(t, 1.234)) << "the slope";
        EXPECT_EQ(t.parts[1].words, "4");
        EXPECT_EQ(t.parts[2].words, "64");
        EXPECT_EQ(t.parts[3].words, std::to_string(c.points));
        if (*c.besideSlope == '\0') {
            EXPECT_EQ(t.parts.size(), 4u);
            continue;
        }
        ASSERT_EQ(t.parts.size(), 6u);
        const TextPart& formula = t.parts[4];
        EXPECT_EQ(formula.kind == TextPart::Kind::Text ? formula.text.spanish : formula.words, c.besideSlope);
        EXPECT_TRUE(says(t, *c.dimension.value)) << "the dimension";
    }
}

// The boxes the lab shades on the figure are the boxes its count counts, at
// every size, for every figure and every kind; each holds part of the figure
// and lies inside the grid.
TEST(FractalNumbers, TheShadedBoxesAreTheCountedOnes)
{
    for (const NumbersCase& c : cases()) {
        const MaskCount count = c.fractal->boxCount(std::min(5, c.fractal->highest()), 256);
        const BoxMask& mask = *count.mask;
        for (const BoxCount& b : count.result.counts) {
            const std::vector<BoxCell> boxes = boxesWithFigure(mask, b.size);
            EXPECT_EQ(static_cast<std::int64_t>(boxes.size()), b.boxes) << c.what << ", boxes of " << b.size;
            for (const BoxCell& cell : boxes) {
                ASSERT_LT(cell.column, mask.side() / b.size);
                ASSERT_LT(cell.row, mask.side() / b.size);
                bool holds = false;
                for (int x = 0; x < b.size && !holds; ++x)
                    for (int y = 0; y < b.size && !holds; ++y)
                        holds = mask.at(cell.column * b.size + x, cell.row * b.size + y);
                ASSERT_TRUE(holds) << c.what << ", box " << cell.column << "," << cell.row << " of " << b.size;
            }
        }
    }
}

// The way into the dimension without logarithms, from boxes twice as large
// to the size shown: how many times as many boxes, the whole numbers D lies
// between, and the calculator's D; the largest box alone covers the figure,
// and a size the count lacks says nothing.
TEST(FractalNumbers, TheBoxStepWithoutLogarithms)
{
    BoxCountResult r;
    r.counts = {{1, 300}, {2, 200}, {4, 120}, {8, 30}, {16, 12}, {32, 3}, {64, 1}};
    struct Case {
        int size;
        const char* starts;    // the Spanish sentence's start, "" for none
        double times;          // how many times as many boxes, 0 for none
        const char* between;   // where D lies
    };
    const Case table[] = {
        {16, "Cajas de lado la mitad", 4, "D está entre 1 y 2."},    // 12 of 3: the top of the range, D = 2
        {2, "Cajas de lado la mitad", 200.0 / 120, "D está entre 0 y 1."},
        {32, "Cajas de lado la mitad", 3, "D está entre 1 y 2."},  // from the one box
        {64, "Una caja de %1 píxeles", 0, ""},
        {128, "", 0, ""},
    };
    for (const Case& c : table) {
        const CoreText t = boxStepText(r, c.size);
        const std::string starts = c.starts;
        EXPECT_EQ(t.spanish.substr(0, starts.size()), starts) << c.size;
        if (c.times == 0) {
            EXPECT_EQ(t.empty(), starts.empty()) << c.size;
            EXPECT_LE(t.parts.size(), 1u) << c.size << ": no step to work out";
            continue;
        }
        ASSERT_EQ(t.parts.size(), 7u);
        EXPECT_EQ(t.parts[0].words, std::to_string(2 * c.size));
        EXPECT_EQ(t.parts[1].words, std::to_string(c.size));
        EXPECT_TRUE(says(t, c.times)) << c.size;
        EXPECT_TRUE(says(t, std::log2(c.times))) << c.size << ": the calculator's D";
        const std::string between = c.between;
        const std::string said = t.parts[5].text.spanish;
        ASSERT_GE(said.size(), between.size());
        EXPECT_EQ(said.substr(said.size() - between.size()), between) << c.size;
    }
}
