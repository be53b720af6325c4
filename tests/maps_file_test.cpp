/*
 * Tests reading and writing map-set files. `readMaps` turns a text into a `MapsRead` that holds
 * either a `MapSet` or an error kind, plus a one-line message and a structured reason (`why`)
 * whose Spanish text must equal that message. A table of broken texts, most of them one edit away
 * from a single valid two-map file, runs through one parameterised test. Valid sets must come back
 * unchanged after `writeMaps` then `readMaps`. The example files under `TREVANOS_MAPS` must equal
 * `mapPresets()` in order, and `openMapsFile` must refuse missing paths and folders.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "maps/map_presets.h"
#include "maps/maps_file.h"

using namespace trevanos;

namespace {

// A valid file of two maps with one piece of its text swapped for another.
std::string with(const std::string& from, const std::string& to)
{
    // The base file: two maps whose probabilities 0.25 and 0.75 sum to 1, each with a colour, so a
    // single edit breaks exactly one rule.
    std::string text = R"({"formato": "trevanos-mapas", "version": 1, "nombre": "Dos",
 "mapas": [{"origen": [0, 0], "lado1": [0.5, 0], "lado2": [0, 0.5], "probabilidad": 0.25, "color": "#102030"},
           {"origen": [0.5, 0], "lado1": [0.5, 0], "lado2": [0, 0.5], "probabilidad": 0.75, "color": "#a0b0c0"}]})";
    // Only the first occurrence is replaced, so `from` must be chosen to pick the intended spot:
    // "0.25" hits map 1's probability, and "[0.5, 0]" hits map 1's `lado1`.
    const std::size_t at = text.find(from);
    // A `from` that is not in the text fails the test, with the missing piece as the failure
    // message.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// One refused input: `name` labels it in test output, and `error` is the kind `readMaps` must
// report.
struct BrokenCase {
    const char* name;
    std::string text;
    MapsFileError error;
    const char* message;  // checked where given
};

// Lets gtest print a case by its name instead of dumping its fields.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// Builds `n` identical maps with no probabilities or colours, so only the map count can be wrong;
// 17 is one past the limit of 16 that the expected message names.
std::string manyMaps(int n)
{
    std::string maps;
    for (int i = 0; i < n; ++i)
        maps += std::string(i ? "," : "") + R"({"origen": [0, 0], "lado1": [0.5, 0], "lado2": [0, 0.5]})";
    return R"({"formato": "trevanos-mapas", "version": 1, "mapas": [)" + maps + "]}";
}

const BrokenCase kBroken[] = {
    {"empty", "", MapsFileError::Empty,
     "El archivo está vacío: un conjunto de mapas de trevanos es un texto JSON con «formato», «version» y «mapas»."},
    {"too big", std::string(kMaxMapsFile + 1, ' '), MapsFileError::Size, nullptr},
    {"not utf8", "{\"nombre\": \"\xE9\"}", MapsFileError::Text, nullptr},
    {"not json", with("]}", "]"), MapsFileError::NotJson,
     "El archivo no es JSON válido (línea 3): un conjunto de mapas de trevanos es un objeto JSON entre llaves."},
    {"too deep", std::string(40, '[') + std::string(40, ']'), MapsFileError::NotJson, nullptr},
    {"huge number", with("0.25", "1e999"), MapsFileError::NotJson, nullptr},
    {"repeated key", with(R"("nombre": "Dos")", R"("nombre": "Dos", "nombre": "Tres")"), MapsFileError::Field,
     "El campo «nombre» aparece dos veces: cada campo va una sola vez."},
    {"array", "[1]", MapsFileError::Format, nullptr},
    {"generator", with("trevanos-mapas", "trevanos-generador"), MapsFileError::Format,
     "El archivo no es un conjunto de mapas de trevanos: el campo «formato» debe ser «trevanos-mapas»."},
    {"no version", with(R"("version": 1,)", ""), MapsFileError::Version,
     "El archivo no es un conjunto de mapas de trevanos: falta el campo «version»."},
    {"version 2", with(R"("version": 1)", R"("version": 2)"), MapsFileError::Version, nullptr},
    {"no mapas", R"({"formato": "trevanos-mapas", "version": 1})", MapsFileError::Field,
     "El archivo no es un conjunto de mapas de trevanos: falta el campo «mapas»."},
    {"no maps", R"({"formato": "trevanos-mapas", "version": 1, "mapas": []})", MapsFileError::Maps, nullptr},
    {"17 maps", manyMaps(17), MapsFileError::Maps, "El conjunto tiene 17 mapas: caben como mucho 16."},
    {"name two lines", with(R"("Dos")", R"("Dos\nTres")"), MapsFileError::Field, nullptr},
    {"no lado2", with(R"(, "lado2": [0, 0.5], "probabilidad": 0.75)", R"(, "probabilidad": 0.75)"),
     MapsFileError::Maps,
     "El mapa 2 debe ser un objeto con «origen», «lado1» y «lado2», cada uno una pareja de números [x, y]."},
    {"three numbers", with("[0.5, 0]", "[0.5, 0, 1]"), MapsFileError::Maps, nullptr},
    {"far", with(R"("origen": [0.5, 0])", R"("origen": [17, 0])"), MapsFileError::Coordinate,
     "El mapa 2 está demasiado lejos: cada coordenada va de -16 a 16."},
    // The unit square made no smaller one way: its points would drift off.
    {"grows", with(R"("lado1": [0.5, 0], "lado2": [0, 0.5], "probabilidad": 0.25)",
                   R"("lado1": [1, 0], "lado2": [0, 0.5], "probabilidad": 0.25)"),
     MapsFileError::Stretch,
     "El mapa 1 no encoge lo bastante y los puntos se irían lejos: ningún segmento puede quedar más largo que 0,99 "
     "veces lo que medía."},
    // Both sides shorter, yet the diagonal longer.
    {"sheared", with(R"("lado1": [0.5, 0], "lado2": [0, 0.5], "probabilidad": 0.25)",
                     R"("lado1": [0.7, 0], "lado2": [0.7, 0.1], "probabilidad": 0.25)"),
     MapsFileError::Stretch, nullptr},
    {"probability text", with("0.25", "\"0.25\""), MapsFileError::Probability,
     "La «probabilidad» del mapa 1 debe ser un número de 0 a 1."},
    {"negative probability", with("0.25", "-0.25"), MapsFileError::Probability, nullptr},
    {"probabilities short", with("0.75", "0.5"), MapsFileError::Probability,
     "Las probabilidades de los mapas no suman 1: entre todas deben sumar 1."},
    {"one probability", with(R"(, "probabilidad": 0.75)", ""), MapsFileError::Probability,
     "Llevan «probabilidad» 1 de los 2 mapas: la llevan todos o ninguno."},
    {"colour name", with("#102030", "verde"), MapsFileError::Colour,
     "El «color» del mapa 1 debe escribirse «#rrggbb», como «#2e7d32»."},
    {"colour short", with("#102030", "#123"), MapsFileError::Colour, nullptr},
    {"one colour", with(R"(, "color": "#a0b0c0")", ""), MapsFileError::Colour, nullptr},
};

// Empty fixture: each `kBroken` entry becomes its own test instance.
class BrokenMapsFile : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenMapsFile, IsRefusedInOneLine)
{
    const BrokenCase& c = GetParam();
    const MapsRead read = readMaps(c.text);
    EXPECT_FALSE(read.set);
    EXPECT_EQ(read.error, c.error);
    // A refusal must fit on one line, whatever the cause.
    EXPECT_EQ(read.message.find('\n'), std::string::npos) << read.message;
    // The message is exactly the Spanish rendering of the structured reason, so the two cannot
    // drift apart.
    EXPECT_EQ(read.message, read.why.spanish());
    // A null `message` checks only the kind and the one-line rule.
    if (c.message) {
        EXPECT_EQ(read.message, c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenMapsFile, testing::ValuesIn(kBroken));

TEST(MapsFile, ReadsWhatItWritesWithTheFieldsItKnows)
{
    // An extra, unknown field (`regla`) does not stop the read.
    const MapsRead read = readMaps(with(R"("nombre": "Dos")", R"("nombre": "Dos", "regla": "no repetir")"));
    ASSERT_TRUE(read.set) << read.message;
    const MapSet& set = *read.set;
    EXPECT_EQ(set.name, "Dos");
    ASSERT_EQ(set.maps.size(), 2U);
    EXPECT_EQ(set.maps[1].origin, (Vec2{0.5, 0}));
    EXPECT_EQ(set.weights, (std::vector<double>{0.25, 0.75}));
    EXPECT_EQ(set.colours[1], (Rgb{0xa0, 0xb0, 0xc0}));
    // Writing and re-reading must give an equal set, so `writeMaps` emits every field that
    // `readMaps` keeps.
    const MapsRead again = readMaps(writeMaps(set));
    ASSERT_TRUE(again.set) << again.message;
    EXPECT_EQ(*again.set, set);
}

TEST(MapsFile, ExamplesAreThePresetsAndSurviveARoundTrip)
{
    // Listed in the same order as `mapPresets()`, since entry `i` is compared with preset `i`.
    const char* files[] = {"helecho.json", "sierpinski.json", "dragon.json", "levy.json"};
    for (std::size_t i = 0; i < std::size(files); ++i) {
        SCOPED_TRACE(files[i]);
        const MapsRead read = openMapsFile(std::string(TREVANOS_MAPS) + "/" + files[i]);
        ASSERT_TRUE(read.set) << read.message;
        EXPECT_EQ(*read.set, mapPresets()[i]);
        // Comparing the optionals also requires the re-read to succeed.
        EXPECT_EQ(readMaps(writeMaps(*read.set)).set, read.set);
    }
}

TEST(MapsFile, OpensOnlyRegularFiles)
{
    EXPECT_EQ(openMapsFile("/nonexistent/x.json").error, MapsFileError::Unopened);
    // The examples folder itself is a directory, not a regular file; its path comes back as the
    // reason's first argument.
    const MapsRead folder = openMapsFile(TREVANOS_MAPS);
    EXPECT_EQ(folder.error, MapsFileError::NotAFile);
    EXPECT_EQ(folder.why.args.at(0), TREVANOS_MAPS);
}

}  // namespace
