#include <gtest/gtest.h>

#include <random>
#include <string>

#include "canvas/twips.h"
#include "generator/generator_boxcount.h"
#include "generator/generator_curve.h"
#include "generator/generator_file.h"
#include "generator/generator_numbers.h"
#include "generator_support.h"
#include "raster/raster_surface.h"

using namespace trevanos;

// Thousands of damaged presets, the same every run: each gives a generator
// or one line of error, never a crash or a hang; and whatever it gives as a
// generator writes and reads back the same.
TEST(GeneratorFuzz, DamagedPresetsGiveAGeneratorOrOneLine)
{
    const char* const files[] = {"copo.json", "isla-cuadratica.json", "dragon.json", "cesaro.json", "peano.json"};
    std::mt19937 random(20240611);
    using namespace std::string_literals;
    const std::string bytes = "{}[],:\"\\-+.0123456789eE \nabcdefnrtu\x00\xff\xc3\xa9"s;
    int generators = 0, errors = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text = presetText(files[round % std::size(files)]);
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int c = 0; c < changes && !text.empty(); ++c) {
            const std::size_t at = random() % text.size();
            switch (random() % 4) {
            case 0:  // a bit flipped
                text[at] = static_cast<char>(text[at] ^ (1 << (random() % 8)));
                break;
            case 1:  // cut short
                text.resize(at);
                break;
            case 2:  // a byte put in
                text.insert(at, 1, bytes[random() % bytes.size()]);
                break;
            default:  // a stretch removed
                text.erase(at, random() % 16);
                break;
            }
        }
        const GeneratorRead read = readGenerator(text);
        if (read.generator) {
            ++generators;
            EXPECT_TRUE(read.message.empty());
            const GeneratorRead again = readGenerator(writeGenerator(*read.generator));
            ASSERT_TRUE(again.generator) << again.message;
            EXPECT_EQ(*again.generator, *read.generator);
            if (round % 50 == 0)
                (void)generatorNumbers(*read.generator);  // and its numbers come out
        } else {
            ++errors;
            ASSERT_FALSE(read.message.empty()) << text;
            ASSERT_EQ(read.message.find('\n'), std::string::npos) << read.message;
            ASSERT_NE(read.error, FileError::None);
        }
    }
    // Both sides were reached: a fuzzer that only ever breaks the file, or
    // never does, proves little.
    EXPECT_GT(generators, 100);
    EXPECT_GT(errors, 100);
}

namespace {

// A generator made of chance: any initiator, up to six inner points anywhere
// a file may put them (a fifth of them on the edge, ±16), any marks.
Generator randomGenerator(std::mt19937& random)
{
    std::uniform_real_distribution<double> coordinate(-kMaxCoordinate, kMaxCoordinate);
    const auto pick = [&] { return random() % 5 == 0 ? (random() % 2 ? kMaxCoordinate : -kMaxCoordinate) : coordinate(random); };
    Generator g;
    g.initiator = static_cast<Initiator>(random() % 3);
    const int inner = static_cast<int>(random() % 7);
    for (int i = 0; i < inner; ++i)
        g.inner.push_back({pick(), pick()});
    for (int i = 0; i <= inner; ++i)
        g.marks.push_back(static_cast<Mark>(random() % 3));
    return g;
}

}  // namespace

// Any generator a file can hold is drawn on the window's canvas, measured and
// box-counted at its highest level, each in bounded time: among them one
// that once hung the drawing (a bridge between pixels far off the canvas) and
// one whose count took twelve seconds.
TEST(GeneratorFuzz, AnyGeneratorIsDrawnMeasuredAndCounted)
{
    std::vector<Generator> generators;
    for (const char* text :
         {R"({"formato":"trevanos-generador","version":1,"iniciador":"triangulo","puntos":[[16,16],[-16,-16],[16,-16]],)"
          R"("marcas":["reflejar","sustituir","mantener","mantener"]})",
          R"({"formato":"trevanos-generador","version":1,"iniciador":"segmento","puntos":[[0.5,16]],)"
          R"("marcas":["sustituir","sustituir"]})"}) {
        const GeneratorRead read = readGenerator(text);
        ASSERT_TRUE(read.generator) << read.message;
        generators.push_back(*read.generator);
    }
    std::mt19937 random(20261214);
    while (generators.size() < 10)
        if (const GeneratorRead checked = checkGenerator(randomGenerator(random)); checked.generator)
            generators.push_back(*checked.generator);
    for (const Generator& g : generators) {
        const std::string file = writeGenerator(g);
        const int highest = highestLevel(g);
        RasterSurface canvas(kFigureCanvasWidth, kFigureCanvasHeight, 1.0, kCanvasGrey, kRed);
        drawGenerator(g, highest, placementOf(g), canvas);
        (void)generatorNumbers(g);
        const int counted = countableLevel(g, highest, 1024);
        ASSERT_GE(counted, 1) << file;
        ASSERT_LE(counted, highest) << file;
        const BoxCountResult r = boxCountGenerator(g, counted, 1024);
        EXPECT_FALSE(r.counts.empty()) << file;
    }
}
