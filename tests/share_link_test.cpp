// A shared link opens exactly what was shown, and a broken or hostile one
// opens nothing and says why.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "chaos/chaos_game.h"
#include "common/seeded_random.h"
#include "figures/figure_table.h"
#include "generator/generator_curve.h"
#include "generator/generator_edit.h"
#include "generator/generator_file.h"
#include "shown/share_link.h"

namespace trevanos {
namespace {

// Page address used as the base of every link built in these tests.
constexpr std::string_view kPage = "https://escuela.example/morvela/";

// True only when every character is a letter, a digit, one of -._~ or one of % = & , ;. A fragment
// like this can be pasted or put in a QR code without further escaping. An empty text counts as
// true.
bool linkCharacters(std::string_view text)
{
    return text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~%=&,;") ==
           std::string_view::npos;
}

// What a link gives back: the state exact, but for the points off the
// lattice, which come back to a millionth.
void expectAsShared(SharedState read, const SharedState& state)
{
    // Sizes are compared first, and asserted, so the loop never indexes past the shorter list.
    ASSERT_EQ(read.generator.inner.size(), state.generator.inner.size());
    for (std::size_t i = 0; i < read.generator.inner.size(); ++i) {
        // 5e-7 is half a millionth: a point written rounded to six decimals comes back within it.
        EXPECT_NEAR(read.generator.inner[i].x, state.generator.inner[i].x, 5e-7) << "point " << i + 1;
        EXPECT_NEAR(read.generator.inner[i].y, state.generator.inner[i].y, 5e-7) << "point " << i + 1;
    }
    // read is a copy taken by value. Copying the original inner points into it lets operator==
    // check every other field exactly.
    read.generator.inner = state.generator.inner;
    EXPECT_EQ(read, state);
}

void expectRoundTrip(const SharedState& state)
{
    // Writes the fragment, checks its characters and reads it back. Then it writes from the state
    // read and requires the same text, so a link shared again does not drift. Finally it builds
    // the full link and reads it back as pasted text.
    const std::string fragment = shareFragment(state);
    SCOPED_TRACE(fragment);
    EXPECT_TRUE(linkCharacters(fragment));
    const ShareRead read = readShareFragment(fragment);
    ASSERT_TRUE(read.state) << read.refusal.spanish;
    EXPECT_TRUE(read.refusal.empty());
    expectAsShared(*read.state, state);
    // Shared on, it stays the same link.
    EXPECT_EQ(shareFragment(*read.state), fragment);

    const ShareLink link = shareLink(kPage, state);
    ASSERT_FALSE(link.link.empty()) << link.refusal.spanish;
    EXPECT_EQ(link.link, std::string(kPage) + "#" + fragment);
    // Adds a leading space and a trailing newline, as pasted text often has, which readShareLink
    // must ignore.
    const ShareRead pasted = readShareLink(" " + link.link + "\n");
    ASSERT_TRUE(pasted.state) << pasted.refusal.spanish;
    EXPECT_EQ(*pasted.state, *read.state);
}

SharedState generatorState(Generator g, int level)
{
    SharedState s;
    s.kind = SharedKind::Generator;
    s.generator = std::move(g);
    s.level = level;
    return s;
}

// A pupil's generator on a triangular lattice, as the editor snaps its points,
// with a point of its own off the lattice and every mark.
Generator pupilsGenerator()
{
    Generator g;
    // The name mixes guillemets, an ampersand, a percent sign, accented letters and an emoji, all
    // of which need percent-encoding in a fragment.
    g.name = "Mi «rayo» & 100% ñandú 🐉";
    g.initiator = Initiator::Triangle;
    g.lattice = {LatticeKind::Triangular, 6};
    // Four points are snapped to a triangular lattice with 6 divisions. The fifth has long
    // decimals and lies off the lattice, so it alone relies on the millionth tolerance.
    for (const Point p : {Point{0.2, 0.1}, Point{0.35, 0.3}, Point{0.5, -0.31}, Point{0.7, 0.0}})
        g.inner.push_back(snapped(g.lattice, p));
    g.inner.push_back({0.8123456789, 0.1000000000000001});
    // Five inner points make six segments, so there are six marks, one for each segment.
    g.marks = {Mark::Replace, Mark::Mirror, Mark::Keep, Mark::Replace, Mark::Mirror, Mark::Replace};
    return g;
}

TEST(ShareLink, EveryFigureLevelViewAndLanguageComesBack)
{
    // Includes an empty language. turn advances at every level, so the figures get different
    // languages in turn.
    const std::vector<std::string> languages = {"", "es", "ca", "gl", "eu", "en"};
    std::size_t turn = 0;
    for (const Figure& f : kFigures) {
        // First, middle and last level. A maximum of 14 gives 1, 8 and 14.
        for (const int level : {1, f.maximum / 2 + 1, f.maximum}) {
            SharedState s;
            s.figure = f.code();
            s.level = level;
            s.previous = level % 2 == 0;
            s.language = languages[turn++ % languages.size()];
            expectRoundTrip(s);
            // Zoomed by the wheel's notches and dragged anywhere on the canvas, to its very edges.
            s.zoom = std::pow(kZoomStep, static_cast<double>(turn % 19));
            // x cycles through 0, half the width and the full width. y has many decimals and
            // changes at each turn.
            s.centre = {kFigureCanvasWidth * (turn % 3) / 2.0, 1234.5678901234 + static_cast<double>(turn)};
            expectRoundTrip(s);
            // The greatest zoom, with the centre on the canvas's left and bottom edges.
            s.zoom = CanvasView::kMaxZoom;
            s.centre = {0.1 + 1e-13, kFigureCanvasHeight};
            expectRoundTrip(s);
        }
    }
}

TEST(ShareLink, EveryPresetAndAPupilsGeneratorComeBack)
{
    std::vector<Generator> generators;
    // Every file in the generators folder must open. At least eight are required, so an empty or
    // wrong folder cannot pass.
    for (const auto& entry : std::filesystem::directory_iterator(TREVANOS_GENERATORS)) {
        GeneratorRead read = openGeneratorFile(entry.path().string());
        ASSERT_TRUE(read.generator) << entry.path() << ": " << read.message;
        generators.push_back(std::move(*read.generator));
    }
    ASSERT_GE(generators.size(), 8u);
    generators.push_back(pupilsGenerator());
    // A variant with no name and a free lattice of 64 divisions, whose last point is moved far
    // away to (-16, 16).
    Generator nameless = pupilsGenerator();
    nameless.name.clear();
    nameless.lattice = {LatticeKind::Free, 64};
    nameless.inner.back() = {-16, 16};
    generators.push_back(nameless);
    Generator straight;  // no inner point: one segment, kept
    straight.initiator = Initiator::Square;
    straight.marks = {Mark::Keep};
    generators.push_back(straight);

    for (const Generator& g : generators) {
        SCOPED_TRACE(g.name);
        // Level 1 and the generator's own highest level.
        for (const int level : {1, highestLevel(g)}) {
            SharedState s = generatorState(g, level);
            expectRoundTrip(s);
            s.previous = true;
            // 3.0517578125 is 3125/1024, a binary fraction, so it can be stored exactly.
            s.zoom = 3.0517578125;
            s.centre = {100, 6000.25};
            s.language = "eu";
            expectRoundTrip(s);
        }
    }
}

TEST(ShareLink, LatticePointsAreWrittenAsSteps)
{
    // The dragon generator is read from generator-file JSON, with a square lattice of 2 divisions
    // and one point (0.5, -0.5). Lattice points are written as whole steps: 0.5 × 2 = 1 and -0.5 ×
    // 2 = -1, giving p=1,-1. The name is percent-encoded as UTF-8, and the marks are written one
    // letter each.
    const std::string dragon = shareFragment(generatorState(readGenerator(R"({"formato": "trevanos-generador",
        "version": 1, "nombre": "Curva dragón", "iniciador": "segmento",
        "reticula": {"tipo": "cuadrada", "divisiones": 2}, "puntos": [[0.5, -0.5]],
        "marcas": ["sustituir", "reflejar"]})").generator.value(), 10));
    EXPECT_EQ(dragon, "v=1&g=sc2&p=1,-1&m=sr&t=Curva%20drag%C3%B3n&n=10");

    // Sixteen segments drawn anywhere, no point on the lattice, and a name:
    // still small enough for a QR code read from the back of the room.
    Generator g;
    g.name = "La escalera de Nerea, 2.º B";
    g.lattice = {LatticeKind::Free, 7};
    // i runs from 1 to 15: fifteen inner points, sixteen segments and sixteen marks. Adding 1/3000
    // to x keeps every point off the lattice.
    for (int i = 1; i < 16; ++i)
        g.inner.push_back({i / 16.0 + 1.0 / 3e3, std::sin(i * 1.7) / 3});
    g.marks.assign(16, Mark::Mirror);
    const SharedState s = generatorState(g, 2);
    const ShareLink link = shareLink(kPage, s);
    // A link of 1000 characters at most is the size this test accepts for a QR code.
    EXPECT_LE(link.link.size(), 1000u) << link.link;
    expectRoundTrip(s);

    // A point a hair off the lattice comes back on it: the link shared is
    // written from what it reads as, so it opens as itself.
    Generator near;
    // Square lattice of 4 divisions. (0.25 + 1e-9, 0.5) is 1 and 2 steps to within a hair, so it
    // is written as 1,2. 0.7 is not a quarter step, so the second point is written as decimals,
    // with -1e-9 rounded to 0.
    near.lattice = {LatticeKind::Square, 4};
    near.inner = {{0.25 + 1e-9, 0.5}, {0.7, -1e-9}};
    near.marks.assign(3, Mark::Replace);
    const ShareLink nearLink = shareLink(kPage, generatorState(near, 3));
    EXPECT_EQ(nearLink.link, std::string(kPage) + "#v=1&g=sc4&p=1,2;0.7,0&m=sss&n=3");
}

// "Juego del caos": its corners, regular or dragged, its rule, its targets,
// its seed and the throws played come back as they went.
TEST(ShareLink, TheChaosGameComesBackThrowForThrow)
{
    // level carries the number of throws for a chaos state.
    const auto game = [](SharedGame g, int throws, std::string language = {}) {
        SharedState s;
        s.kind = SharedKind::Chaos;
        s.game = std::move(g);
        s.level = throws;
        s.language = std::move(language);
        return s;
    };
    SharedGame pentagon;
    pentagon.vertices = 5;
    // Ratio (√5 − 1)/2, about 0.618, inside the accepted range of 0.05 to 0.95. The seed
    // 999,999,999 is one below the refused 1,000,000,000.
    pentagon.ratio = (std::sqrt(5.0) - 1) / 2;
    pentagon.rule = 2;
    pentagon.midpoints = true;
    pentagon.centre = true;
    pentagon.seed = 999'999'999;
    SharedGame dragged;
    // Four dragged corners, listed explicitly, with the vertex count matching them.
    dragged.corners = {{-0.5, 0.25}, {1.125, -0.001}, {0, 2.5}, {-9.999, 10}};
    dragged.vertices = 4;
    dragged.ratio = 1.0 / 3;
    dragged.rule = 1;
    dragged.seed = 2024;
    SharedGame triangle;
    triangle.seed = 2024;
    // Zero throws, and 10,000,000 throws, one fewer than the refused 10,000,001.
    for (const SharedState& s : {game(triangle, 0), game(pentagon, 10'000'000, "eu"), game(dragged, 12)})
        expectRoundTrip(s);
    // A regular triangle with default settings writes only j=3, the seed, the throws and the
    // language.
    EXPECT_EQ(shareFragment(game(triangle, 100, "es")), "v=1&j=3&s=2024&n=100&l=es");
    // Dragged corners replace the vertex count in j, as x,y pairs separated by semicolons. The
    // ratio 1/3 is written with sixteen digits.
    EXPECT_EQ(shareFragment(game(dragged, 12)), "v=1&j=-0.5,0.25;1.125,-0.001;0,2.5;-9.999,10&r=0.3333333333333333&e=s&s=2024&n=12");
    // The board has no view of its own to carry.
    SharedState zoomed = game(triangle, 5);
    zoomed.zoom = 2;
    zoomed.previous = true;
    // Zoom and the previous flag are left out of a chaos fragment entirely.
    EXPECT_EQ(shareFragment(zoomed), "v=1&j=3&s=2024&n=5");
}

TEST(ShareLink, BrokenLinksOpenNothingAndSayWhy)
{
    // One character longer than kMaxShareFragment.
    const std::string huge(kMaxShareFragment + 1, 'a');
    // Forty points make 41 segments, which is more than a link may carry, and the refusal must say
    // 41.
    const std::string manyPoints = [] {
        std::string p = "v=1&g=sc4&p=";
        for (int i = 0; i < 40; ++i)
            p.append(i ? ";" : "").append(std::to_string(i + 1)).append(",1");
        return p + "&m=s&n=1";
    }();
    struct Case {
        std::string fragment;
        std::string says;  // a piece of the Spanish refusal
    };
    // Each fragment has a piece of the Spanish refusal it must produce. In "t=<script>" the '<' is
    // the 21st character after '#', counting from 1. "p=0.0000004,-0.0000004" rounds to 0,0 at six
    // decimals, the start point, so the first segment measures zero.
    const std::vector<Case> cases = {
        {"", "nada tras «#»"},
        {"#", "nada tras «#»"},
        {huge, "demasiado largo"},
        {"v=1&f=dragon&n=10&t=<script>", "El carácter 21 tras «#» no vale"},
        {"v=1&f=dragon&n=10&x=1", "«x», que este programa no conoce"},
        {"v=1&f=dragon&n=10&nn=1", "«nn», que este programa no conoce"},
        {"v=1&f=dragon&n", "«n», que no es un dato"},
        {"v=1&f=dragon&n=10&", "«», que no es un dato"},
        {"v=1&f=dragon&n=10&n=11", "«n» va dos veces"},
        {"f=dragon&n=10", "falta «v=1»"},
        {"v=2&f=dragon&n=10", "otra versión («v=2»)"},
        {"v=1&n=10", "qué fractal"},
        {"v=1&f=dragon&g=sc4&p=&m=s&n=1", "qué fractal"},
        {"v=1&f=koch&n=3", "La figura «koch» no existe"},
        {"v=1&f=dragon&n=15", "«n=15») no vale: para este fractal es un entero de 1 a 14"},
        {"v=1&f=dragon&n=0", "«n=0»"},
        {"v=1&f=dragon&n=-1", "«n=-1»"},
        {"v=1&f=dragon&n=99999999999999999999", "«n=99999999999999999999»"},
        {"v=1&f=dragon&n=1e1", "«n=1e1»"},
        {"v=1&f=dragon", "«n=»"},
        {"v=1&f=dragon&n=3&a=2", "«a=2» no vale"},
        {"v=1&f=dragon&n=3&z=NaN", "«z=NaN»"},
        {"v=1&f=dragon&n=3&z=0.5", "«z=0.5»"},
        {"v=1&f=dragon&n=3&z=65", "«z=65»"},
        {"v=1&f=dragon&n=3&z=1e999", "«z=1e999»"},
        {"v=1&f=dragon&n=3&c=1,2,3", "«c=1,2,3»"},
        {"v=1&f=dragon&n=3&c=-1,2", "«c=-1,2»"},
        {"v=1&f=dragon&n=3&c=9000,2", "«c=9000,2»"},
        {"v=1&f=dragon&n=3&c=100", "«c=100»"},
        {"v=1&f=dragon&n=3&l=fr", "«l=fr»"},
        {"v=1&f=dragon&n=3&p=1,1", "«p» solo va en el enlace de un generador"},
        {"v=1&f=dragon&n=3&t=Hola", "«t» solo va en el enlace de un generador"},
        {"v=1&g=xc4&p=&m=s&n=1", "«g=xc4» no es un generador"},
        {"v=1&g=sc0&p=&m=s&n=1", "«g=sc0»"},
        {"v=1&g=sc65&p=&m=s&n=1", "«g=sc65»"},
        {"v=1&g=s&p=&m=s&n=1", "«g=s»"},
        {"v=1&g=sc4&m=s&n=1", "le falta «p=»"},
        {"v=1&g=sc4&p=&n=1", "le falta «m=»"},
        {"v=1&g=sc4&p=1,1;&m=ss&n=1", "punto 1 del generador del enlace"},
        {"v=1&g=sc4&p=1,1;2&m=sss&n=1", "punto 2"},
        {"v=1&g=sc4&p=1,1;2,x&m=sss&n=1", "punto 2"},
        {"v=1&g=sc4&p=1,1;--2,1&m=sss&n=1", "punto 2"},
        {"v=1&g=sc4&p=1,1;2.5.5,1&m=sss&n=1", "punto 2"},
        {"v=1&g=sc4&p=1,1&m=sx&n=1", "letras s (sustituir)"},
        {"v=1&g=sc4&p=1,1&m=s&n=1", "Hay 1 marcas para 2 segmentos"},
        {"v=1&g=sc4&p=99999,1&m=ss&n=1", "punto 1 del generador está demasiado lejos"},
        {"v=1&g=sc4&p=1e400,1&m=ss&n=1", "punto 1 del generador del enlace"},
        // Read to a millionth, as written: this point is the start.
        {"v=1&g=sc4&p=0.0000004,-0.0000004&m=ss&n=1", "El segmento 1 del generador mide 0"},
        {"v=1&g=sc4&p=0,0&m=ss&n=1", "El segmento 1 del generador mide 0"},
        {manyPoints, "El generador tiene 41 segmentos"},
        {"v=1&g=sc4&p=1,1&m=ss&n=40", "«n=40»"},
        {"v=1&g=sc4&p=1,1&m=ss&t=&n=1", "El nombre del generador del enlace no vale"},
        {"v=1&g=sc4&p=1,1&m=ss&t=%3Cb%3Ehola&n=1", "El nombre del generador"},
        {"v=1&g=sc4&p=1,1&m=ss&t=a%0Ab&n=1", "El nombre del generador"},
        {"v=1&g=sc4&p=1,1&m=ss&t=a%00b&n=1", "El nombre del generador"},
        {"v=1&g=sc4&p=1,1&m=ss&t=%C3&n=1", "El nombre del generador"},
        {"v=1&g=sc4&p=1,1&m=ss&t=%ED%A0%80&n=1", "El nombre del generador"},
        {"v=1&g=sc4&p=1,1&m=ss&t=%4&n=1", "El nombre del generador"},
        {"v=1&g=sc4&p=1,1&m=ss&t=%zz&n=1", "El nombre del generador"},
        {"v=1&g=sc4&p=1,1&m=ss&t=" + std::string(101, 'a') + "&n=1", "El nombre del generador"},
        {"v=1&f=dragon&j=3&s=1&n=1", "qué fractal"},
        {"v=1&j=9&s=1&n=1", "«j=9» no es un juego del caos"},
        {"v=1&j=2&s=1&n=1", "«j=2»"},
        {"v=1&j=x&s=1&n=1", "«j=x»"},
        {"v=1&j=&s=1&n=1", "«j=»"},
        {"v=1&j=0,0;1,0&s=1&n=1", "«j=0,0;1,0»"},
        {"v=1&j=0,0;1,0;0,11&s=1&n=1", "«j=0,0;1,0;0,11»"},
        {"v=1&j=0,0;1,0;0,1;&s=1&n=1", "«j=0,0;1,0;0,1;»"},
        {"v=1&j=0,0;1,0;0,1;1,1;2,2;3,3;4,4;5,5;6,6&s=1&n=1", "no es un juego del caos"},
        {"v=1&j=3&r=0.99&s=1&n=1", "«r=0.99») no vale"},
        {"v=1&j=3&r=0.04&s=1&n=1", "«r=0.04»"},
        {"v=1&j=3&r=NaN&s=1&n=1", "«r=NaN»"},
        {"v=1&j=3&e=x&s=1&n=1", "«e=x» no vale"},
        {"v=1&j=3&o=cm&s=1&n=1", "«o=cm» no vale"},
        {"v=1&j=3&n=1", "«s=»"},
        {"v=1&j=3&s=0&n=1", "«s=0»"},
        {"v=1&j=3&s=1000000000&n=1", "«s=1000000000»"},
        {"v=1&j=3&s=1&n=10000001", "«n=10000001») no valen"},
        {"v=1&j=3&s=1&n=-1", "«n=-1»"},
        {"v=1&j=3&s=1", "«n=»"},
        {"v=1&j=3&s=1&n=5&z=2", "«z» no va en el enlace del juego del caos"},
        {"v=1&j=3&s=1&n=5&p=1,1", "«p» no va en el enlace del juego del caos"},
        {"v=1&f=dragon&n=3&s=5", "«s» solo va en el enlace del juego del caos"},
        {"v=1&g=sc4&p=1,1&m=ss&n=1&r=0.5", "«r» solo va en el enlace del juego del caos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment.substr(0, 80));
        const ShareRead read = readShareFragment(c.fragment);
        EXPECT_FALSE(read.state);
        ASSERT_FALSE(read.refusal.empty());
        std::string spanish = read.refusal.spanish;
        // The refusal text holds numbered placeholders, %1, %2 and so on. Each is replaced with
        // the words of the matching part, giving the full sentence that the checks search.
        for (std::size_t i = read.refusal.parts.size(); i > 0; --i)
            spanish.replace(spanish.find('%' + std::to_string(i)), 2, read.refusal.parts[i - 1].words);
        EXPECT_NE(spanish.find(c.says), std::string::npos) << spanish;
        // A refusal must fit on one line.
        EXPECT_EQ(spanish.find('\n'), std::string::npos);
    }
}

TEST(ShareLink, OnlyWebAddressesMakeAndOpenLinks)
{
    SharedState dragon;
    dragon.figure = static_cast<int>(FigureId::Dragon);
    dragon.level = 10;
    struct Case {
        std::string address;
        std::string link;  // empty: refused
    };
    // http and https in any letter case are accepted. A query is kept, and a fragment already on
    // the address is replaced. Empty addresses, addresses with no host, other schemes, a missing
    // scheme, spaces and quotes are all refused.
    const std::vector<Case> cases = {
        {"https://escuela.example/morvela/", "https://escuela.example/morvela/#v=1&f=dragon&n=10"},
        {"http://192.168.1.20:8080/", "http://192.168.1.20:8080/#v=1&f=dragon&n=10"},
        {"HTTPS://escuela.example/m/?figura=2", "HTTPS://escuela.example/m/?figura=2#v=1&f=dragon&n=10"},
        {"https://escuela.example/m/#v=1&f=copo&n=2", "https://escuela.example/m/#v=1&f=dragon&n=10"},
        {"", ""},
        {"https://", ""},
        {"https:///etc", ""},
        {"javascript:alert(1)//", ""},
        {"file:///home/profe/morvela/index.html", ""},
        {"ftp://escuela.example/", ""},
        {"escuela.example/morvela", ""},
        {"https://escuela.example/a b", ""},
        {"https://escuela.example/\"><script>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const ShareLink link = shareLink(c.address, dragon);
        EXPECT_EQ(link.link, c.link);
        EXPECT_EQ(link.refusal.empty(), !c.link.empty());
        // Appends a valid fragment to the address without its own fragment. Only addresses
        // accepted for making links may open one.
        const ShareRead pasted = readShareLink(c.address.substr(0, c.address.find('#')) + "#v=1&f=dragon&n=10");
        EXPECT_EQ(pasted.state.has_value(), !c.link.empty());
        // Exactly one of state and refusal is set.
        EXPECT_NE(pasted.state.has_value(), !pasted.refusal.empty());
    }
    // An address with no fragment, and a fragment with no address, both open nothing.
    EXPECT_FALSE(readShareLink("https://escuela.example/morvela/").state);
    EXPECT_FALSE(readShareLink("v=1&f=dragon&n=10").state);

    // A state whose link would not fit a QR code, or would not read back, gives no link.
    Generator g = pupilsGenerator();
    g.name = "a" + std::string(800, '\xCC');
    for (std::size_t i = 2; i < g.name.size(); i += 2)
        g.name[i] = '\x81';  // a and 400 combining accents: one letter, 2,400 characters in a link
    EXPECT_TRUE(shareLink(kPage, generatorState(g, 1)).link.empty());
    SharedState tooDeep = dragon;
    tooDeep.level = 15;
    // Level 15 is beyond the dragon's highest level, 14, so the link is refused with a reason.
    EXPECT_FALSE(shareLink(kPage, tooDeep).refusal.empty());
}

// Random fragments, and valid ones with a character changed, added or taken
// away: every one opens a whole state, which writes and reads back as itself,
// or nothing and a refusal.
TEST(ShareLink, FuzzedFragmentsGiveAStateOrARefusal)
{
    // Seed 38 makes every run meet the same fragments. The alphabet mixes the fragment's own
    // syntax with characters a link may not hold.
    SeededRandom dice(38);
    const std::string alphabet = "vfgpmtnazcljo=&,;%.-_~0123456789eEsrxAF#<>\"' \n\x01\xC3\xA9";
    std::vector<std::string> seeds;
    // Every figure at its highest level with zoom, centre and language, plus the pupil's generator
    // and two chaos games, give the valid fragments to mutate.
    for (const Figure& f : kFigures) {
        SharedState s;
        s.figure = f.code();
        s.level = f.maximum;
        s.zoom = 2.5;
        s.centre = {100, 200};
        s.language = "ca";
        seeds.push_back(shareFragment(s));
    }
    SharedState pupil = generatorState(pupilsGenerator(), 3);
    pupil.previous = true;
    seeds.push_back(shareFragment(pupil));
    seeds.push_back("v=1&j=5&r=0.6180339887498949&e=o&o=mc&s=77&n=10000");
    seeds.push_back("v=1&j=-0.5,0.25;1.125,-0.001;0,2.5&e=s&s=2024&n=12&l=gl");

    int opened = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string fragment;
        // Every fourth round is a random string drawn from the alphabet. The other rounds mutate a
        // valid fragment.
        if (round % 4 == 0) {
            const std::uint32_t length = dice.below(80);
            for (std::uint32_t i = 0; i < length; ++i)
                fragment += alphabet[dice.below(static_cast<std::uint32_t>(alphabet.size()))];
        } else {
            fragment = seeds[dice.below(static_cast<std::uint32_t>(seeds.size()))];
            // One to three edits. Each one inserts, replaces or deletes a character, or appends
            // '&' followed by the tail from at, which repeats keys.
            for (std::uint32_t edits = 1 + dice.below(3); edits > 0; --edits) {
                const auto at = dice.below(static_cast<std::uint32_t>(fragment.size() + 1));
                const char c = alphabet[dice.below(static_cast<std::uint32_t>(alphabet.size()))];
                switch (dice.below(4)) {
                case 0: fragment.insert(at, 1, c); break;
                // at may equal the fragment's size, where only insertion and appending make sense.
                case 1: if (at < fragment.size()) fragment[at] = c; break;
                case 2: if (at < fragment.size()) fragment.erase(at, 1); break;
                default: fragment += "&" + fragment.substr(at); break;
                }
            }
        }
        SCOPED_TRACE(fragment);
        const ShareRead read = readShareFragment(fragment);
        // Exactly one of state and refusal is set.
        ASSERT_NE(read.state.has_value(), !read.refusal.empty());
        if (!read.state)
            continue;
        ++opened;
        const SharedState& s = *read.state;
        // Any state that opens must keep the limits a valid link has: throws, vertices, one corner
        // for each vertex or none, and the ratio for chaos games, or the level within the figure's
        // or generator's range. Zoom is checked for every kind.
        if (s.kind == SharedKind::Chaos) {
            ASSERT_TRUE(s.level >= 0 && s.level <= kMaxDots);
            ASSERT_TRUE(s.game.vertices >= kMinVertices && s.game.vertices <= kMaxVertices);
            ASSERT_TRUE(s.game.corners.empty() || s.game.corners.size() == static_cast<std::size_t>(s.game.vertices));
            ASSERT_TRUE(s.game.ratio >= 0.05 && s.game.ratio <= 0.95);
        } else {
            const int highest = s.kind == SharedKind::Figure ? figureByCode(s.figure)->maximum : highestLevel(s.generator);
            ASSERT_TRUE(s.level >= 1 && s.level <= highest);
        }
        ASSERT_TRUE(s.zoom >= 1 && s.zoom <= CanvasView::kMaxZoom);
        // An opened state must write a fragment that reads back as the same state.
        const ShareRead again = readShareFragment(shareFragment(s));
        ASSERT_TRUE(again.state);
        ASSERT_EQ(*again.state, s);
    }
    // The mutations must reach the readers behind the first checks.
    EXPECT_GT(opened, 300);
}

}  // namespace
}  // namespace trevanos
