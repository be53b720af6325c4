/*
 * Checks that readGenerator turns text into either a Generator or one Spanish line with its
 * FileError code, that what writeGenerator writes reads back equal and matches the preset files
 * byte for byte, and that openGeneratorFile takes only regular files. Broken inputs are rows of a
 * table run through a parameterized suite. Most rows are made by `with`, which changes one stretch
 * of a valid file, so each row breaks a single rule.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "generator/generator_file.h"
#include "generator_support.h"

using namespace trevanos;

namespace {


// A valid file with one field's text swapped for another.
std::string with(const std::string& from, const std::string& to)
{
    // The base file is valid: one inner point gives two segments, so it carries two marks. Only
    // the first occurrence of `from` is replaced, so each `from` below must first appear where the
    // row means to break the file.
    std::string text = R"({"formato": "trevanos-generador", "version": 1, "iniciador": "segmento",
 "reticula": {"tipo": "cuadrada", "divisiones": 2}, "puntos": [[0.5, 0.5]], "marcas": ["sustituir", "reflejar"]})";
    const std::size_t at = text.find(from);
    // A `from` that is not in the text fails the calling test with that text, which leads back to
    // the row.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// A null `message` checks only the error code, along with the non-empty and one-line rules that
// every row checks.
struct BrokenCase {
    const char* name;
    std::string text;
    FileError error;
    const char* message;
};

// gtest prints a failing parameter by its row name instead of its bytes. For "too big" those bytes
// run past kMaxGeneratorFile characters.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// Worked cases: in "zero segment" the second point repeats the first, so segment 2 (point 1 to
// point 2) measures 0. In "marks" one mark is left for two segments. 1e400 does not fit a double:
// inside a point it is a Coordinate error, but as "version" it is NotJson. In "long repeated key"
// the key is cut with … and its line break is shown as ?, so the message stays on one line.
const BrokenCase kBroken[] = {
    {"empty", "", FileError::Empty,
     "El archivo está vacío: un generador de trevanos es un texto JSON con «formato», «iniciador», «puntos» y «marcas»."},
    {"blank", " \n\t ", FileError::Empty, nullptr},
    {"too big", std::string(kMaxGeneratorFile + 1, ' '), FileError::Size,
     "El archivo ocupa más de 64 KB: un generador de trevanos cabe en mucho menos."},
    {"not utf8", "{\"nombre\": \"\xE9\"}", FileError::Text,
     "El archivo no es texto UTF-8: un generador de trevanos es un texto JSON."},
    {"not json", "formato = trevanos", FileError::NotJson,
     "El archivo no es JSON válido (línea 1): un generador de trevanos es un objeto JSON entre llaves."},
    {"truncated", with("\"reflejar\"]}", "\"reflejar\""), FileError::NotJson,
     "El archivo no es JSON válido (línea 2): un generador de trevanos es un objeto JSON entre llaves."},
    {"trailing", with("]}", "]} x"), FileError::NotJson, nullptr},
    {"array", "[1, 2]", FileError::Format,
     "El archivo no es un generador de trevanos: debe ser un objeto JSON entre llaves."},
    {"no formato", with(R"("formato": "trevanos-generador",)", ""), FileError::Format,
     "El archivo no es un generador de trevanos: falta el campo «formato»."},
    {"other formato", with("trevanos-generador", "svg"), FileError::Format,
     "El archivo no es un generador de trevanos: el campo «formato» debe ser «trevanos-generador»."},
    {"version 2", with("\"version\": 1", "\"version\": 2"), FileError::Version,
     "El generador es de otra versión del formato: este programa lee la versión 1."},
    {"version text", with("\"version\": 1", "\"version\": \"1\""), FileError::Version, nullptr},
    {"no puntos", with(R"("puntos": [[0.5, 0.5]], )", ""), FileError::Field,
     "El archivo no es un generador de trevanos: falta el campo «puntos»."},
    {"repeated", with("\"version\": 1", "\"version\": 1, \"version\": 1"), FileError::Field,
     "El campo «version» aparece dos veces: cada campo va una sola vez."},
    {"initiator", with("segmento", "pentagono"), FileError::Initiator,
     "El campo «iniciador» debe ser «segmento», «triangulo» o «cuadrado»."},
    {"lattice", with("\"divisiones\": 2", "\"divisiones\": 65"), FileError::Lattice,
     "El campo «reticula» debe tener «tipo» («cuadrada», «triangular» o «libre») y «divisiones» (un entero de 1 a "
     "64)."},
    {"coordinate text", with("[[0.5, 0.5]]", "[[\"0.5\", 0.5]]"), FileError::Points,
     "Cada punto de «puntos» debe ser una pareja de números [x, y]."},
    {"three numbers", with("[[0.5, 0.5]]", "[[0.5, 0.5, 1]]"), FileError::Points, nullptr},
    {"huge", with("[[0.5, 0.5]]", "[[0.5, 1e400]]"), FileError::Coordinate,
     "El punto 1 del generador está demasiado lejos: cada coordenada va de -16 a 16."},
    {"far", with("[[0.5, 0.5]]", "[[17, 0.5]]"), FileError::Coordinate, nullptr},
    {"tiny", with("[[0.5, 0.5]]", "[[0.5, 1e-300]]"), FileError::Coordinate,
     "El punto 1 del generador tiene una coordenada demasiado pequeña: o es 0, o mide al menos 0,000001."},
    {"zero segment", with("[[0.5, 0.5]]", "[[0.5, 0.5], [0.5, 0.5]]"), FileError::Segment,
     "El segmento 2 del generador mide 0: dos puntos seguidos no pueden coincidir."},
    {"on an end", with("[[0.5, 0.5]]", "[[1, 0]]"), FileError::Segment, nullptr},
    {"marks", with("\"sustituir\", \"reflejar\"", "\"sustituir\""), FileError::Marks,
     "Hay 1 marcas para 2 segmentos: cada segmento lleva una marca."},
    {"mark", with("reflejar", "girar"), FileError::Marks,
     "Cada marca debe ser «sustituir», «mantener» o «reflejar»."},
    {"name", with("\"version\": 1", "\"version\": 1, \"nombre\": \"a\\nb\""), FileError::Field,
     "El campo «nombre» debe ser un texto de una línea y como mucho 100 letras."},
    {"deep", std::string(200, '[') + std::string(200, ']'), FileError::NotJson, nullptr},
    {"one bracket too deep", with("\"version\": 1", "\"version\": 1,\n \"autor\": [[[[[[[[[1]]]]]]]]]"),
     FileError::NotJson,
     "El archivo no es JSON válido (línea 2): un generador de trevanos es un objeto JSON entre llaves."},
    {"huge outside a point", with("\"version\": 1", "\"version\": 1e400"), FileError::NotJson,
     "El archivo no es JSON válido (línea 1): un generador de trevanos es un objeto JSON entre llaves."},
    {"raw line break in a text", with("\"version\": 1", "\"version\": 1, \"autor\": \"a\nb\""),
     FileError::NotJson,
     "El archivo no es JSON válido (línea 1): un generador de trevanos es un objeto JSON entre llaves."},
    {"long repeated key", with("\"version\": 1", "\"version\": 1, \"una clave larga\\nde muchas letras\": 1, "
                                                  "\"una clave larga\\nde muchas letras\": 2"),
     FileError::Field, "El campo «una clave larga?de m…» aparece dos veces: cada campo va una sola vez."},
};

}  // namespace

// TEST_P needs a fixture type; this one adds no state.
class BrokenFile : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFile, GivesItsErrorAndOneLine)
{
    const BrokenCase& c = GetParam();
    const GeneratorRead read = readGenerator(c.text);
    // An empty `generator` is what marks a refusal; `error` and `message` then say why.
    EXPECT_FALSE(read.generator);
    EXPECT_EQ(read.error, c.error);
    if (c.message) {
        EXPECT_EQ(read.message, c.message);
    }
    EXPECT_FALSE(read.message.empty());
    // Every refusal must give one line of text, whether or not its wording is pinned above.
    EXPECT_EQ(read.message.find('\n'), std::string::npos);
}

// Each instance is named after its row through testName, so a failure shows which case broke.
INSTANTIATE_TEST_SUITE_P(Generators, BrokenFile, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<BrokenCase>& info) { return testName(info.param.name); });

// Nesting up to the limit is read: a later version may add fields that nest.
TEST(GeneratorFile, ReadsNestingUpToTheLimit)
{
    // The arrays sit inside the top-level object, so the innermost number lies exactly kMaxNesting
    // levels deep. One level more is refused, as in "one bracket too deep".
    const std::string inner = std::string(kMaxNesting - 1, '[') + "1" + std::string(kMaxNesting - 1, ']');
    const GeneratorRead read = readGenerator(with("\"version\": 1", "\"version\": 1, \"autor\": " + inner));
    EXPECT_TRUE(read.generator) << read.message;
}

TEST(GeneratorFile, TooManySegments)
{
    // x runs i/40 from 0.025 to 0.8: all distinct, nonzero and far above the small-coordinate
    // floor. So only the count can be refused, and 32 inner points make 33 segments, one more than
    // allowed.
    std::string points;  // 32 inner points: 33 segments
    for (int i = 1; i <= 32; ++i)
        points += std::string(i > 1 ? ", " : "") + "[" + std::to_string(i / 40.0) + ", 0.5]";
    const GeneratorRead read = readGenerator(with("[[0.5, 0.5]]", "[" + points + "]"));
    EXPECT_EQ(read.error, FileError::Points);
    EXPECT_EQ(read.message, "El generador tiene 33 segmentos: caben como mucho 32 (31 puntos interiores).");
}

// The presets are written the way the program writes: reading one and
// writing it back gives the same bytes.
TEST(GeneratorFile, PresetsAreInTheProgramsOwnLayout)
{
    for (const char* file : kPresetFiles) {
        const std::string text = presetText(file);
        const GeneratorRead read = readGenerator(text);
        ASSERT_TRUE(read.generator) << file << ": " << read.message;
        // Byte equality pins the writer's whole layout, spacing and number text included, to that
        // of the shipped presets.
        EXPECT_EQ(writeGenerator(*read.generator), text) << file;
    }
}

TEST(GeneratorFile, RoundTripKeepsEverything)
{
    Generator g;
    // Quote, backslash and non-ASCII letters make the writer escape text, and the reader must undo
    // it exactly.
    g.name = "Mi \"dragón\" \\ raro ✓";
    g.initiator = Initiator::Square;
    g.lattice = {LatticeKind::Triangular, 7};
    // 0.30000000000000004 only survives if the writer prints enough digits to round-trip a double.
    // -1e-5 sits above the 0.000001 floor and -15.75 within ±16.
    g.inner = {{0.1, -1e-5}, {0.30000000000000004, 2.5}, {-15.75, 1.0 / 3}, {0, 1}};
    g.marks = {Mark::Replace, Mark::Keep, Mark::Mirror, Mark::Keep, Mark::Mirror};
    const GeneratorRead read = readGenerator(writeGenerator(g));
    ASSERT_TRUE(read.generator) << read.message;
    EXPECT_EQ(*read.generator, g);

    // A default Generator with one mark is the smallest valid case: zero inner points, one
    // segment.
    Generator straight;  // no inner points: the generator is the segment itself
    straight.marks = {Mark::Replace};
    ASSERT_TRUE(readGenerator(writeGenerator(straight)).generator);
    EXPECT_EQ(*readGenerator(writeGenerator(straight)).generator, straight);
}

TEST(GeneratorFile, ReadsWhatAPersonMightWrite)
{
    // A byte-order mark, no lattice (the editor's default), an unknown field
    // and escapes in the name.
    const GeneratorRead read = readGenerator(
        "\xEF\xBB\xBF{\"marcas\": [\"sustituir\", \"sustituir\"], \"puntos\": [[0.5, -0.5E0]], \"autor\": [1, {}],"
        " \"nombre\": \"\\u00c1rbol \\ud83c\\udf32\", \"iniciador\": \"segmento\", \"version\": 1.0,"
        " \"formato\": \"trevanos-generador\"}");
    ASSERT_TRUE(read.generator) << read.message;
    EXPECT_EQ(read.generator->name, "Árbol 🌲");
    // With no "reticula" field the reader gives a default-built Lattice.
    EXPECT_EQ(read.generator->lattice, Lattice{});
    EXPECT_EQ(read.generator->inner, (std::vector<Point>{{0.5, -0.5}}));
}

// Only a regular file is read; anything else is refused at once, without
// waiting for a writer that may never come.
TEST(GeneratorFile, OpensOnlyARegularFile)
{
    // The process id keeps concurrent runs from sharing or deleting each other's folder.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("generator-open-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string good = (dir / "copo.json").string();
    std::ofstream(good, std::ios::binary) << presetText("copo.json");
    const std::string fifo = (dir / "tuberia.json").string();
    // Opening a FIFO for reading waits for a writer, so openGeneratorFile must find out what the
    // path is before it opens it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    EXPECT_TRUE(openGeneratorFile(good).generator);
    struct Case {
        std::string path;
        FileError error;
        std::string message;
    };
    const std::string notAFile = ": no es un archivo sino una carpeta, una tubería o un dispositivo; elige un archivo .json.";
    const Case cases[] = {
        {(dir / "no-hay.json").string(), FileError::Unopened,
         "No se pudo abrir «" + (dir / "no-hay.json").string() + "»: No such file or directory."},
        {dir.string(), FileError::NotAFile, "No se pudo abrir «" + dir.string() + "»" + notAFile},
        {fifo, FileError::NotAFile, "No se pudo abrir «" + fifo + "»" + notAFile},
        {"/dev/zero", FileError::NotAFile, "No se pudo abrir «/dev/zero»" + notAFile},
    };
    for (const Case& c : cases) {
        const GeneratorRead read = openGeneratorFile(c.path);
        EXPECT_FALSE(read.generator) << c.path;
        EXPECT_EQ(read.error, c.error) << c.path;
        EXPECT_EQ(read.message, c.message);
        // The path is kept apart in `why.args`, so the message can be put together again in
        // another language.
        EXPECT_EQ(read.why.args.front(), c.path);
    }
    std::filesystem::remove_all(dir);
}
