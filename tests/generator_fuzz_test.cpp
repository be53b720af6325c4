#include <gtest/gtest.h>

#include <random>
#include <string>

#include "generator/generator_file.h"
#include "generator/generator_numbers.h"
#include "generator_support.h"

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
