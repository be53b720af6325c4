// "Juego del caos" on paper: its picture files, its worksheet and
// trevanos-render --chaos.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "chaos/chaos_picture.h"
#include "chaos/chaos_presets.h"
#include "export/chaos_export.h"
#include "export/chaos_worksheet.h"
#include "export/maps_points.h"
#include "fractal/copy_colours.h"
#include "support/pdf_text.h"
#include "support/run_render.h"
#include "support/speaking.h"

namespace trevanos {
namespace {

using test::render;
using Result = test::RenderResult;

// Builds a game from a preset's setup and a seed, then plays the given number of moves. Each test
// can then compare a file against the core's points for the same preset, count and seed. The seed
// defaults to 1.
ChaosGame played(ChaosPreset preset, std::int64_t moves, std::uint64_t seed = 1)
{
    ChaosGame game(presetSetup(preset), seed);
    game.play(moves);
    return game;
}

// A vector file keeps every point up to the maps' limit, then the density
// picture: either way it stays under 5 MB, on the carpet's eight targets too.
TEST(ChaosFiles, VectorFilesHoldThePointsOrTheirDensityUnderFiveMegabytes)
{
    // Each case pairs a point count with whether the file should hold the density picture instead
    // of the points. kMostVectorPoints is the last count kept as points, and one more switches to
    // the picture. The case of 3,000,000 checks that the picture still fits under the limit at a
    // large count.
    const struct {
        std::int64_t points;
        bool density;
    } cases[] = {
        {1, false},
        {static_cast<std::int64_t>(kMostVectorPoints), false},
        {static_cast<std::int64_t>(kMostVectorPoints) + 1, true},
        {3'000'000, true},
    };
    for (const auto& c : cases) {
        // The carpet preset is used for every case, so the "8" label checked below is the highest
        // target number drawn.
        const ChaosGame game = played(ChaosPreset::Carpet, c.points);
        const QByteArray svg = chaosSvg(game);
        const QByteArray pdf = chaosPdf(game);
        EXPECT_LT(svg.size(), 5 * 1024 * 1024) << c.points;
        EXPECT_LT(pdf.size(), 5 * 1024 * 1024) << c.points;
        // An embedded raster appears as an <image> element in SVG and as an image object in PDF,
        // so either marker shows which form was written.
        EXPECT_EQ(svg.contains("<image"), c.density) << c.points;
        EXPECT_EQ(pdf.contains("/Subtype /Image"), c.density) << c.points;
        // The eight targets are drawn either way, numbered.
        EXPECT_TRUE(svg.contains(">8</text>")) << c.points;
    }
}

TEST(ChaosFiles, ThePngIsTheCorePlottedAndTheEndingChoosesTheFormat)
{
    // Seed 5 and 20,000 moves, so dot 5000 is taken well into the game.
    const ChaosGame game = played(ChaosPreset::Triangle, 20'000, 5);
    const QImage png = chaosPng(game);
    ASSERT_EQ(png.size(), QSize(kChaosSide, kChaosSide));
    // A point the game placed, away from the numbered discs, in its target's colour.
    const ChaosDot& dot = game.dots()[5000];
    // A frame built at the PNG's size maps game coordinates to the same pixels chaosPng uses, so
    // the pixel under the dot must carry its target's copy colour.
    const ChaosFrame frame(kChaosSide, kChaosSide, game.targets());
    const ChaosPoint p = frame.toPixels({dot.x, dot.y});
    const Rgb c = copyColour(dot.target);
    // The pixel position is the frame's coordinates truncated to int.
    EXPECT_EQ(png.pixel(static_cast<int>(p.x), static_cast<int>(p.y)), qRgb(c.r, c.g, c.b));

    // saveChaos returns an empty string on success and a message otherwise. The ending is matched
    // without regard to case, as "a.SVG" shows.
    QTemporaryDir dir;
    for (const char* name : {"a.png", "a.SVG", "a.pdf"})
        EXPECT_EQ(saveChaos(game, dir.filePath(QLatin1String(name))), QString()) << name;
    // The saved PNG, read back and converted to the in-memory image's format, must equal it pixel
    // for pixel.
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("a.png"))).convertToFormat(png.format()), png);
    // An unknown ending gives a message naming the accepted endings and leaves no file behind.
    EXPECT_TRUE(saveChaos(game, dir.filePath(QStringLiteral("a.gif"))).contains(QStringLiteral(".png, .svg o .pdf")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("a.gif"))));
}

// Read back with poppler's pdftotext, in each language: the game on the
// first page, the solutions alone on the second.
TEST(ChaosWorksheet, TheGameThenItsSolutionsInEachLanguage)
{
    // pageText relies on pdftotext, so the test is skipped rather than failed when the tool is
    // absent.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // For each language code: phrases expected on the game page, and phrases that belong only on
    // the solutions page.
    const struct {
        const char* code;
        std::vector<const char*> game;
        std::vector<const char*> solutions;
    } cases[] = {
        {"es", {"Juego del caos", "El dado saca", "¿Y con cuatro puntos?", "¿Y a un tercio del camino?"},
         {"Soluciones", "triángulo de Sierpinski"}},
        {"ca", {"Joc del caos", "Surt al dau", "I amb quatre punts?", "I a un terç del camí?"},
         {"Solucions", "triangle de Sierpinski"}},
        {"gl", {"Xogo do caos", "Sae no dado", "E con catro puntos?", "E a un terzo do camiño?"},
         {"Solucións", "triángulo de Sierpinski"}},
        {"eu", {"Kaosaren jokoa", "Dadoak ateratzen du", "Eta lau punturekin?", "Eta bidearen herenera?"},
         {"Ebazpenak", "Sierpinskiren triangelua"}},
        {"en", {"Chaos game", "The die shows", "And with four points?", "And a third of the way?"},
         {"Solutions", "Sierpinski triangle"}},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        // The language is set from the code before the worksheet is written, so the PDF's text
        // follows it.
        const Speaking language(c.code);
        const QString pdf = dir.filePath(QString::fromLatin1(c.code) + QStringLiteral(".pdf"));
        ASSERT_EQ(writeChaosWorksheet(pdf), QString()) << c.code;
        const QString game = test::pageText(pdf, 1).simplified();
        const QString solutions = test::pageText(pdf, 2).simplified();
        // The worksheet has exactly two pages: a third page reads back empty.
        EXPECT_TRUE(test::pageText(pdf, 3).isEmpty()) << c.code;
        // The die's face ranges and the point labels are the same in every language. "P₀" holds a
        // subscript, hence the UTF-8 conversion.
        for (const char* corner : {"1-2", "3-4", "5-6", "P₀", "P10"})
            EXPECT_TRUE(game.contains(QString::fromUtf8(corner))) << c.code << ": " << corner;
        for (const char* words : c.game)
            EXPECT_TRUE(game.contains(QString::fromUtf8(words))) << c.code << ": " << words;
        // Each solution phrase must appear on page 2 and must not leak onto page 1.
        for (const char* words : c.solutions) {
            EXPECT_TRUE(solutions.contains(QString::fromUtf8(words))) << c.code << ": " << words;
            EXPECT_FALSE(game.contains(QString::fromUtf8(words))) << c.code << ": " << words;
        }
    }
}

// The command's picture is the core's for the same game, in every format.
TEST(ChaosCommand, PointsAreTheCoresForTheGameAndSeed)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("juego.png"));
    // Four vertices, the "norepeat" rule and ratio 1/2 are the SquareNoRepeat preset's setup, so
    // the command's PNG must match the core's image for seed 31.
    const Result r = render({"--chaos", "--vertices", "4", "--rule", "norepeat", "--ratio", "1/2", "--points", "25000",
                             "--seed", "31", "-o", png});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();
    const QImage expected = chaosPng(played(ChaosPreset::SquareNoRepeat, 25'000, 31));
    EXPECT_EQ(QImage(png).convertToFormat(expected.format()), expected);
    // Seed 32 must give a different picture, which shows the match above depends on the seed.
    EXPECT_NE(QImage(png).convertToFormat(expected.format()), chaosPng(played(ChaosPreset::SquareNoRepeat, 25'000, 32)));
    // The fern's maps too, from the same seed.
    const QString fern = dir.filePath(QStringLiteral("helecho.png"));
    // The preset name "helecho" selects the FernMaps preset, played with the same seed and count.
    const Result f = render({"--chaos", "--preset", "helecho", "--points", "25000", "--seed", "31", "-o", fern});
    ASSERT_EQ(f.exitCode, 0) << f.err.constData();
    const QImage fernExpected = chaosPng(played(ChaosPreset::FernMaps, 25'000, 31));
    EXPECT_EQ(QImage(fern).convertToFormat(fernExpected.format()), fernExpected);

    // The pentagon's vector outputs with --centre are only checked to be written and larger than
    // 1000 bytes.
    for (const char* name : {"p.svg", "p.pdf"}) {
        const QString out = dir.filePath(QLatin1String(name));
        const Result v = render({"--chaos", "--preset", "pentagono", "--centre", "-o", out});
        ASSERT_EQ(v.exitCode, 0) << v.err.constData();
        EXPECT_GT(QFileInfo(out).size(), 1000) << name;
    }
    const QString sheet = dir.filePath(QStringLiteral("hoja.pdf"));
    // The worksheet in English. Its second page is read only when pdftotext is available.
    const Result w = render({"--chaos", "--worksheet", "-o", sheet, "--lang", "en"});
    ASSERT_EQ(w.exitCode, 0) << w.err.constData();
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        EXPECT_TRUE(test::pageText(sheet, 2).contains(QStringLiteral("Solutions")));
}

// Each refusal is one line, exit 2 and no file written.
TEST(ChaosCommand, RefusesInOneLine)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("x.png"));
    // Each case gives the arguments and a fragment that the single error line must contain.
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"--chaos", "--preset", "estrella", "-o", out}, "--preset 'estrella' is not allowed; allowed: triangulo"},
        {{"--chaos", "--preset", "triangulo", "--vertices", "4", "-o", out}, "--preset and --vertices"},
        {{"--chaos", "--preset", "helecho", "--ratio", "1/3", "-o", out}, "--preset helecho and --ratio"},
        {{"--chaos", "--preset", "helecho", "--centre", "-o", out}, "--preset helecho and --centre"},
        {{"--chaos", "--vertices", "9", "-o", out}, "--vertices '9' is not allowed"},
        {{"--chaos", "--vertices", "tres", "-o", out}, "--vertices 'tres' is not allowed"},
        {{"--chaos", "--ratio", "1/0", "-o", out}, "--ratio '1/0' is not allowed"},
        {{"--chaos", "--ratio", "0.99", "-o", out}, "--ratio '0.99' is not allowed"},
        {{"--chaos", "--rule", "nunca", "-o", out}, "--rule 'nunca' is not allowed"},
        {{"--chaos", "--rule", "noopposite", "-o", out}, "an even number of vertices"},
        {{"--chaos", "--points", "0", "-o", out}, "--points '0' is not allowed"},
        {{"--chaos", "--points", "10000001", "-o", out}, "--points '10000001' is not allowed"},
        {{"--chaos", "--seed", "-1", "-o", out}, "--seed '-1' is not allowed"},
        {{"--chaos", "-o", dir.filePath(QStringLiteral("x.gif"))}, ".png, .svg or .pdf"},
        {{"--chaos"}, "with --chaos choose an output"},
        {{"--chaos", "--worksheet", "-o", out}, "ending in .pdf"},
        {{"--chaos", "--level", "3", "-o", out}, "--level"},
        {{"--chaos", "--worksheet", "--points", "5", "-o", dir.filePath(QStringLiteral("x.pdf"))}, "--points"},
        {{"--chaos", "--ifs", "x.json", "-o", out}, "--ifs and --chaos exclude each other"},
        {{"--preset", "triangulo", "--figure", "koch", "-o", out}, "--preset does not go with --figure F -o FILE"},
    };
    for (const auto& c : cases) {
        const Result r = render(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.says;
        // Exactly one newline in stderr means the refusal is a single line.
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
        EXPECT_TRUE(r.err.contains(c.says)) << c.says << " | " << r.err.constData();
        // Nothing may be written to stdout on a refusal.
        EXPECT_TRUE(r.out.isEmpty());
    }
    // After every case has run, the temporary folder holds no files, so no refusal wrote output.
    // This includes the x.gif and x.pdf targets.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace trevanos

int main(int argc, char** argv)
{
    // The offscreen platform must be set before QGuiApplication is constructed, because the
    // platform is chosen then. This lets images and windows be made without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Google Test takes its own flags from the arguments after Qt has been given them.
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
