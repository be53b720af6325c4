#include <gtest/gtest.h>

#include <string>

#include "export/figure_names.h"
#include "export/generator_words.h"
#include "fractal/generator_fractal.h"
#include "generator/generator_file.h"
#include "generator/generator_name.h"
#include "language/escaped_text.h"

// Text that comes from outside the program (a generator's name, a field of its
// file, a path) as the program shows it and names files after it.
namespace trevanos {
namespace {

Generator named(const std::string& nombre)
{
    Generator g;
    g.name = nombre;
    g.marks = {Mark::Replace};
    return g;
}

TEST(OutsideText, ControlAndBidiCharactersAreEscapedVisibly)
{
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {
        {"Mi copo <h1>grande</h1> & <font color=red>", "Mi copo <h1>grande</h1> & <font color=red>"},
        {"a\x1b[2Jb", "a\\x1B[2Jb"},
        {"uno\ndos\tres\rcuatro", "uno\\ndos\\tres\\rcuatro"},
        {"abc\u202Edef", "abc\\u202Edef"},
        {"a\u200Bb\u2028c\u2029d\u0085e\uFEFF", "a\\u200Bb\\u2028c\\u2029d\\x85e\\uFEFF"},
        {"\U000E0001tag", "\\U000E0001tag"},
        // What a reader needs stays: scripts' joiners, accents, emoji.
        {"می‌خواهم 👩‍👧 árbol שלום", "می‌خواهم 👩‍👧 árbol שלום"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(escapedControls(QString::fromUtf8(c.given)).toStdString(), c.shown) << c.given;
}

// One line in every Unicode sense, and letters as a reader counts them.
TEST(OutsideText, NameRule)
{
    std::string accented;  // 101 letters, each an e and a combining acute accent
    for (int i = 0; i < 101; ++i)
        accented += "e\u0301";
    const struct {
        std::string name;
        bool fits;
    } cases[] = {
        {"Copo de Koch", true},
        {"שלום", true},
        {"a\u202Eb", true},  // allowed, shown escaped
        {std::string(100, 'x'), true},
        {std::string(101, 'x'), false},
        {accented.substr(0, accented.size() - 3), true},  // 100 letters, 200 code points
        {accented, false},
        {"a\nb", false},
        {"a\rb", false},
        {"a\vb", false},
        {"a\fb", false},
        {"a\u0085b", false},
        {"a\u2028b", false},
        {"a\u2029b", false},
        {"a\x7f" "b", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitsAsName(c.name), c.fits) << c.name;
        const Generator g = named(c.name);
        const GeneratorRead read = readGenerator(writeGenerator(g));
        EXPECT_EQ(read.generator.has_value(), c.fits) << c.name << ": " << read.message;
    }
    EXPECT_EQ(lettersAsRead(accented), 101u);
    EXPECT_EQ(firstLetters(accented, 100), accented.substr(0, accented.size() - 3));
    EXPECT_EQ(firstLetters("🇪🇸🇫🇷", 1), "🇪🇸");
}

// Letters of any script stay in a file's name; Latin letters lose their accents.
TEST(OutsideText, FileStemsKeepEveryScriptsLetters)
{
    const struct {
        const char* words;
        const char* stem;
    } cases[] = {
        {"Curva dragón, nivel 10", "curva-dragon-nivel-10"},
        {"Corba d'Hilbert", "corba-d-hilbert"},
        {"Niño pingüino", "nino-pinguino"},
        {"שלום", "שלום"},
        {"雪花 曲线", "雪花-曲线"},
        {"हिन्दी", "हिन्दी"},
        {"Ελληνικά", "ελληνικά"},
        {"!!! ???", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileStemOf(QString::fromUtf8(c.words)).toStdString(), c.stem) << c.words;
    EXPECT_EQ(fractalFileStem(GeneratorFractal(named("שלום")), 2).toStdString(), "שלום-nivel-2");
}

// A name holding %1 or %2 goes in whole, and so does a field's name in a
// file's error; a name with markup or a bidi override reaches captions escaped.
TEST(OutsideText, NamesAreSubstitutedInOneStep)
{
    EXPECT_EQ(fractalAndLevel(GeneratorFractal(named("a%2b")), 3).toStdString(), "a%2b, nivel 3");
    EXPECT_EQ(fractalAndLevel(GeneratorFractal(named("%1%2")), 3).toStdString(), "%1%2, nivel 3");
    EXPECT_EQ(fractalAndLevel(GeneratorFractal(named("x\u202Ey")), 3).toStdString(), "x\\u202Ey, nivel 3");
    EXPECT_EQ(generatorWords(Wording{"El campo «%1» aparece dos veces: cada campo va una sola vez.", {"%1\x1b"}})
                  .toStdString(),
              "El campo «%1\\x1B» aparece dos veces: cada campo va una sola vez.");
}

}  // namespace
}  // namespace trevanos
