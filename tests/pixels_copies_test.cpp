#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <vector>
#include <map>
#include <memory>
#include <string>

#include "canvas/twips.h"
#include "export/figure_export.h"
#include "export/level_strip.h"
#include "figures/figure_table.h"
#include "fractal/copy_colours.h"
#include "fractal/figure_fractal.h"
#include "fractal/generator_fractal.h"
#include "generator/generator_curve.h"
#include "generator_support.h"
#include "pixels_support.h"
#include "support/run_render.h"

// The copies of the level before in colours of their own, and the levels side
// by side, on the pixels.
namespace trevanos {
namespace {

struct CopiesCase {
    const char* name;
    int figure;          // a figure's code, or -1 for the preset
    const char* preset;  // a file of examples/generators
    int level;
    int copies;          // the copies of the level before that make the level
};

const CopiesCase kCases[] = {
    {"copo", 0, nullptr, 3, 4},
    {"anticopo", 1, nullptr, 3, 4},
    {"sierpinski", 2, nullptr, 3, 4},
    {"dragon", 3, nullptr, 5, 2},
    {"hilbert", 4, nullptr, 3, 4},
    {"mandelbrot", 5, nullptr, 3, 8},
    {"arbol", 6, nullptr, 4, 2},
    {"alfombra", 7, nullptr, 3, 8},
    {"preset copo", -1, "copo.json", 3, 4},
    {"preset dragon", -1, "dragon.json", 6, 2},
    {"preset minkowski", -1, "minkowski.json", 2, 8},
};

std::shared_ptr<const Fractal> fractalOf(const CopiesCase& c)
{
    if (c.figure >= 0)
        return std::make_shared<FigureFractal>(*figureByCode(c.figure));
    return std::make_shared<GeneratorFractal>(preset(c.preset));
}

QRgb rgbOf(Rgb c) { return qRgb(c.r, c.g, c.b); }

// How many of the figure's own pixels (the pen's, on the plain canvas) each
// colour of the copies' palette takes; frames and grids keep their colours.
std::map<int, int> pixelsPerCopy(const Fractal& fractal, int nivel)
{
    std::map<int, int> counts;
    const QImage rgb = copiesImage(fractal, nivel).convertToFormat(QImage::Format_RGB32);
    const QImage plain = fractalImage(fractal, nivel).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            for (std::size_t k = 0; k < kCopyColours.size(); ++k)
                if (plain.pixel(x, y) == rgbOf(kRed) && rgb.pixel(x, y) == rgbOf(kCopyColours[k]))
                    ++counts[static_cast<int>(k)];
    return counts;
}

// The level's k copies take the palette's first k colours, about equally, and
// the coloured drawing covers exactly the pixels the plain one does.
TEST(CopiesPixels, EachCopyOfTheLevelBeforeInAColourOfItsOwn)
{
    for (const CopiesCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto fractal = fractalOf(c);
        EXPECT_EQ(fractal->copies(c.level), c.copies);
        const QImage coloured = copiesImage(*fractal, c.level);
        const std::map<int, int> counts = pixelsPerCopy(*fractal, c.level);
        ASSERT_EQ(static_cast<int>(counts.size()), c.copies);
        EXPECT_EQ(counts.rbegin()->first, c.copies - 1) << "the first colours, in order";
        const auto [fewest, most] =
            std::minmax_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; });
        EXPECT_LE(most->second, 2 * fewest->second) << "copies of one size take about as many pixels";

        const QImage plain = fractalImage(*fractal, c.level).convertToFormat(QImage::Format_RGB32);
        const QImage rgb = coloured.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(plain.size(), rgb.size());
        int differ = 0;
        const QRgb grey = rgbOf(kCanvasGrey);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                differ += (plain.pixel(x, y) == grey) != (rgb.pixel(x, y) == grey);
        EXPECT_EQ(differ, 0) << "pixels painted in one drawing and not in the other";
    }
}

// A level with no level before inside it has no colour of a copy.
TEST(CopiesPixels, TheFirstLevelOfALineHasNoCopies)
{
    for (const int figure : {0, 4, 5}) {
        const FigureFractal fractal(*figureByCode(figure));
        EXPECT_EQ(fractal.copies(1), 0) << figure;
        EXPECT_TRUE(pixelsPerCopy(fractal, 1).empty()) << figure;
    }
}

// Keeps the lines it is given.
class LinesKept final : public Surface {
public:
    std::vector<std::array<float, 4>> lines;

protected:
    void onClear() override {}
    void onDot(float, float, Ink) override {}
    void onLine(float x1, float y1, float x2, float y2, Ink) override { lines.push_back({x1, y1, x2, y2}); }
    void onPrint(std::string_view, PrintMode) override {}
};

// A generator draws, piece by piece, exactly the strokes it walks, so its
// plain picture is what it was before its pieces were told apart.
TEST(CopiesPixels, AGeneratorDrawsTheStrokesItWalks)
{
    for (const char* file : kPresetFiles) {
        const Generator g = preset(file);
        const Placement place = placementOf(g);
        for (int nivel = 1; nivel <= std::min(4, highestLevel(g)); ++nivel) {
            LinesKept drawn;
            drawGenerator(g, nivel, place, drawn);
            std::vector<std::array<float, 4>> walked;
            Curve(g).walk(nivel, [&](Point a, Point b) {
                walked.push_back({static_cast<float>(place.originX + place.scale * a.x),
                                  static_cast<float>(place.originY - place.scale * a.y),
                                  static_cast<float>(place.originX + place.scale * b.x),
                                  static_cast<float>(place.originY - place.scale * b.y)});
            });
            EXPECT_EQ(drawn.lines, walked) << file << " level " << nivel;
        }
    }
}

// Each cell of the strip is the canvas at its level, left to right in the
// order asked for, plain or with its copies coloured.
TEST(StripPixels, LevelsSideBySideInTheirOrder)
{
    for (const CopiesCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto fractal = fractalOf(c);
        for (const bool copies : {false, true}) {
            const std::vector<int> levels{1, 2, 3, 4};
            const QImage strip = levelStripImage(*fractal, levels, 1.0, copies).convertToFormat(QImage::Format_RGB32);
            const int gap = stripGap(1.0);
            for (std::size_t k = 0; k < levels.size(); ++k) {
                const QImage one = (copies ? copiesImage(*fractal, levels[k]) : fractalImage(*fractal, levels[k]))
                                       .convertToFormat(QImage::Format_RGB32);
                ASSERT_EQ(strip.width(), 4 * one.width() + 3 * gap);
                const QImage cell = strip.copy(static_cast<int>(k) * (one.width() + gap), 0, one.width(), one.height());
                EXPECT_EQ(cell, one) << "level " << levels[k] << (copies ? " with copies" : "");
            }
        }
    }
    // Chosen levels keep the order they were chosen in.
    const FigureFractal dragon(*figureByCode(3));
    const QImage strip = levelStripImage(dragon, {9, 2}, 1.0).convertToFormat(QImage::Format_RGB32);
    const QImage nine = fractalImage(dragon, 9).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(strip.copy(0, 0, nine.width(), nine.height()), nine);
}

// trevanos-render --copies and --strip write the same pictures.
TEST(StripPixels, RenderWritesTheSamePictures)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("a.png"));
    const FigureFractal carpet(*figureByCode(7));
    auto r = test::render({"--figure", "alfombra", "--level", "3", "--copies", "-o", png});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32),
              copiesImage(carpet, 3).convertToFormat(QImage::Format_RGB32));

    r = test::render({"--generator", QStringLiteral(TREVANOS_GENERATORS "/levy.json"), "--strip", "1-4", "--copies",
                      "-o", png});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const GeneratorFractal levy(preset("levy.json"));
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32),
              levelStripImage(levy, {1, 2, 3, 4}, 1.0, true).convertToFormat(QImage::Format_RGB32));

    // A level the fractal does not have leaves no file.
    const QString none = dir.filePath(QStringLiteral("none.png"));
    r = test::render({"--figure", "mandelbrot", "--strip", "4,5,6", "-o", none});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    EXPECT_FALSE(QFile::exists(none));
}

}  // namespace
}  // namespace trevanos
