#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "canvas/twips.h"
#include "fractal/generator_fractal.h"
#include "export/worksheet.h"
#include "generator/generator_boxcount.h"
#include "generator/generator_curve.h"
#include "generator/generator_file.h"
#include "generator/generator_numbers.h"
#include "generator_support.h"
#include "language/language.h"
#include "raster/raster_surface.h"

using namespace trevanos;

namespace {

// One to four changes of the kind a damaged copy or a careless edit makes.
void damage(std::string& text, std::mt19937& random)
{
    using namespace std::string_literals;
    static const std::string bytes = "{}[],:\"\\-+.0123456789eE \nabcdefnrtu\x00\xff\xc3\xa9"s;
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
}

}  // namespace

// Thousands of damaged presets, the same every run: each gives a generator
// or one line of error, never a crash or a hang; and whatever it gives as a
// generator writes and reads back the same.
TEST(GeneratorFuzz, DamagedPresetsGiveAGeneratorOrOneLine)
{
    const char* const files[] = {"copo.json", "isla-cuadratica.json", "dragon.json", "cesaro.json", "peano.json"};
    std::mt19937 random(20240611);
    int generators = 0, errors = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text = presetText(files[round % std::size(files)]);
        damage(text, random);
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

// Names a pupil may type, hostile ones among them.
const char* const kNames[] = {"", "Mi copo", "Árbol de Ñandú", "שלום", "👨‍👩‍👧‍👦🇪🇸", "a\u202Eb", "%1 %2 <b>&amp;",
                              "Z\u0351\u036B\u0343\u036A\u0302\u036B\u033D\u034F\u0334A", "Ωmega — ∞"};

// A generator made of chance: any initiator and lattice, up to six inner
// points and now and then up to the most a file may hold, anywhere a file may
// put them (a fifth of them on the edge, ±16), any marks.
Generator randomGenerator(std::mt19937& random)
{
    std::uniform_real_distribution<double> coordinate(-kMaxCoordinate, kMaxCoordinate);
    const auto pick = [&] { return random() % 5 == 0 ? (random() % 2 ? kMaxCoordinate : -kMaxCoordinate) : coordinate(random); };
    Generator g;
    g.name = kNames[random() % std::size(kNames)];
    g.initiator = static_cast<Initiator>(random() % 3);
    g.lattice = {static_cast<LatticeKind>(random() % 3), 1 + static_cast<int>(random() % kMaxDivisions)};
    const int inner = static_cast<int>(random() % 20 == 0 ? random() % kMaxSegments : random() % 7);
    for (int i = 0; i < inner; ++i)
        g.inner.push_back({pick(), pick()});
    for (int i = 0; i <= inner; ++i)
        g.marks.push_back(static_cast<Mark>(random() % 3));
    return g;
}

// A file as a pupil may bring one: written whole, damaged, or with a value no
// file may hold in place of one of its own.
std::string randomFile(std::mt19937& random)
{
    std::string text = writeGenerator(randomGenerator(random));
    switch (random() % 6) {
    case 0:
        damage(text, random);
        break;
    case 1: {
        static const char* const kValues[] = {"16.000001", "-1e308", "1e999", "NaN", "null", "[]", "\"0.5\"",
                                              "true", "0.5,0.5", "[0.5]", "{}", "-0"};
        std::size_t at = text.find_first_of("-0123456789", text.find("\"puntos\""));
        if (at == std::string::npos)
            at = text.find("\"version\": ") + 11;
        text.replace(at, text.find_first_of(",]", at) - at, kValues[random() % std::size(kValues)]);
        break;
    }
    default:
        break;
    }
    return text;
}

// TREVANOS_FUZZ_GENERATORS generators, or a few: each takes a second or two,
// and scripts/check's sanitized run draws more.
int generatorCount()
{
    const char* many = std::getenv("TREVANOS_FUZZ_GENERATORS");
    return many && std::atoi(many) > 0 ? std::atoi(many) : 4;
}

// TREVANOS_FUZZ_SHARD "i/n" draws only every n-th generator from the i-th, so
// that n processes share a long run and together draw the same ones as one.
struct Shard {
    int index = 0, count = 1;
};

Shard fuzzShard()
{
    Shard shard;
    const char* text = std::getenv("TREVANOS_FUZZ_SHARD");
    if (text && std::sscanf(text, "%d/%d", &shard.index, &shard.count) == 2 && shard.count > 0 && shard.index >= 0
        && shard.index < shard.count)
        return shard;
    return {};
}

}  // namespace

// Seeded random generator files, valid and broken: a broken one is refused in
// one line; a generator is drawn on the window's canvas at its highest level,
// measured, box-counted at its countable level and put on a worksheet with
// the four highest levels a sheet offers and the solutions. Among them, two
// that once went wrong (a bridge between pixels far off the canvas hung the
// drawing, a count took twelve seconds) and one whose number no double holds.
// The slowest file is told, for the sanitized run.
TEST(GeneratorFuzz, AnyGeneratorFileIsDrawnMeasuredCountedAndSheeted)
{
    std::vector<std::string> known = {
        R"({"formato":"trevanos-generador","version":1,"iniciador":"triangulo","puntos":[[16,16],[-16,-16],[16,-16]],)"
        R"("marcas":["reflejar","sustituir","mantener","mantener"]})",
        R"({"formato":"trevanos-generador","version":1,"iniciador":"segmento","puntos":[[0.5,16]],)"
        R"("marcas":["sustituir","sustituir"]})",
        R"({"formato":"trevanos-generador","version":1,"iniciador":"segmento","puntos":[[0.5,1e999]],)"
        R"("marcas":["sustituir","sustituir"]})"};
    // TREVANOS_FUZZ_FILE runs one file alone: a slow one a long run told of.
    const char* alone = std::getenv("TREVANOS_FUZZ_FILE");
    if (alone) {
        std::ifstream in(alone);
        ASSERT_TRUE(in) << alone;
        known = {std::string(std::istreambuf_iterator<char>(in), {})};
    }
    std::mt19937 random(20261214);
    const Shard shard = fuzzShard();
    int generators = 0, refused = 0, drawn = 0;
    double slowest = 0, slowestCpu = 0;
    std::string slowestFile;
    for (std::size_t k = 0; generators < generatorCount() && !(alone && k == known.size()); ++k) {
        const std::string file = k < known.size() ? known[k] : randomFile(random);
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t startCpu = std::clock();
        const GeneratorRead read = readGenerator(file);
        if (!read.generator) {
            ++refused;
            ASSERT_FALSE(read.message.empty()) << file;
            ASSERT_EQ(read.message.find('\n'), std::string::npos) << read.message;
            continue;
        }
        if (generators++ % shard.count != shard.index)
            continue;
        ++drawn;
        const Generator& g = *read.generator;
        const int highest = highestLevel(g);
        RasterSurface canvas(kFigureCanvasWidth, kFigureCanvasHeight, 1.0, kCanvasGrey, kRed);
        drawGenerator(g, highest, placementOf(g), canvas);
        (void)generatorNumbers(g);
        const int counted = countableLevel(g, highest, 1024);
        ASSERT_GE(counted, 1) << file;
        ASSERT_LE(counted, highest) << file;
        EXPECT_FALSE(boxCountGenerator(g, counted, 1024).counts.empty()) << file;
        WorksheetRequest sheet;
        sheet.fractal = std::make_shared<const GeneratorFractal>(g);
        sheet.to = sheet.fractal->sheetHighest();
        sheet.from = std::max(1, sheet.to - 3);
        sheet.grid = sheet.fractal->sheetGrid();
        sheet.solutions = true;
        EXPECT_TRUE(worksheetPdf(sheet).startsWith("%PDF")) << file;
        // The processor's time as well as the clock's: on a busy machine the
        // clock tells more of the neighbours than of the case.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = double(std::clock() - startCpu) / CLOCKS_PER_SEC;
        if (cpu > 10)
            std::cout << "generator " << generators - 1 << " took " << cpu << " s of processor time:\n" << file << "\n";
        if (cpu > slowestCpu) {
            slowest = seconds;
            slowestCpu = cpu;
            slowestFile = file;
        }
    }
    std::cout << drawn << " generators drawn, " << refused << " files refused; the slowest took " << slowestCpu
              << " s of processor time (" << slowest << " s by the clock):\n" << slowestFile << "\n";
    if (!alone)
        EXPECT_GT(refused, generators / 10);  // the broken files were reached too
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    speak(QStringLiteral("es"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
