/*
 * Turns a shared state (a figure, a generator or a chaos game, with its level, view and language)
 * into a URL fragment of one-letter keys, and reads such a fragment or a whole link back, refusing
 * with a translatable Spanish message at the first fault. Reading runs readShareLink, webAddress,
 * readShareFragment (length and characters), split into a map of keys, then readFields, which
 * hands the kind's own keys to readGeneratorFields or readGameFields before checking level, view
 * and language. Writing runs through shareFragment. shareLink writes a state, reads it back and
 * writes what it read, so a shared link opens as itself. Generator points go out as lattice steps
 * where they land exactly on the lattice and as decimals to a millionth otherwise; game corners go
 * out to a thousandth.
 */
#include "shown/share_link.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <variant>
#include <vector>

#include "canvas/translatable.h"
#include "chaos/chaos_game.h"
#include "figures/figure_table.h"
#include "generator/generator_curve.h"
#include "generator/generator_file.h"
#include "generator/generator_name.h"
#include "generator/shortest_number.h"
#include "generator/unicode_text.h"

namespace trevanos {

namespace {

// refusal passes this context to translatable, while each message is marked with the literal
// "Enlace"; the two must stay equal for the marked text to be found.
constexpr const char* kContext = "Enlace";
// Every key a fragment may hold. split refuses any other, and one message lists them by hand, so a
// new key goes in both places.
constexpr std::string_view kKeys = "vfgpmtnazcljreos";
// The only values l= takes.
constexpr std::array<std::string_view, 5> kLanguages = {"es", "ca", "gl", "eu", "en"};
// A letter's position in each string is the enum value it stands for: readGeneratorFields casts
// find()'s index to the enum and shareFragment indexes back, so the order must follow the enums'.
constexpr std::string_view kInitiatorLetters = "stc";
constexpr std::string_view kLatticeLetters = "ctl";
constexpr std::string_view kMarkLetters = "smr";

// The characters percentEncoded writes as they are; every other byte becomes %XX.
bool unreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// readShareFragment refuses any character not passed here before splitting, so a raw non-ASCII
// byte never reaches the readers; it can only come in as a %XX escape.
bool allowed(char c) { return unreserved(c) || c == '%' || c == '=' || c == '&' || c == ',' || c == ';'; }

// words is taken by value so each word can be moved into its TextPart. The result carries no
// state, only the message.
ShareRead refusal(const char* spanish, std::vector<std::string> words = {})
{
    std::vector<TextPart> parts;
    parts.reserve(words.size());
    for (std::string& w : words)
        parts.push_back(wordsPart(std::move(w)));
    return {std::nullopt, translatable(kContext, spanish, std::move(parts))};
}

// A value as a refusal quotes it: the fragment holds only ASCII that is no
// markup, so only its length needs a bound.
std::string quoted(std::string_view value)
{
    // Twenty bytes and then an ellipsis: "abcdefghijklmnopqrstuvwxy" quotes as
    // "abcdefghijklmnopqrst…".
    return value.size() > 20 ? std::string(value.substr(0, 20)) + "…" : std::string(value);
}

// A decimal number as the writer writes one; no blanks, "nan", "inf" or hexadecimal.
std::optional<double> decimal(std::string_view text)
{
    // Only digits, '.', 'e', 'E' and '-' pass, so " 1", "+1", "nan", "inf" and "0x10" are refused
    // before strtod. The 30-character bound keeps the copy short.
    if (text.empty() || text.size() > 30 || text.find_first_not_of("0123456789.eE-") != std::string_view::npos)
        return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // The end check refuses text strtod reads only part of, as "1-2", which stops at '-'. isfinite
    // refuses an overflow such as "1e999".
    if (end != copy.c_str() + copy.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool digits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An optional leading '-' and then at least one digit; "-" alone is not whole.
bool wholeToken(std::string_view text) { return digits(text.starts_with('-') ? text.substr(1) : text); }

std::string numberText(double v)
{
    // Zero, negative zero included, is written "0".
    std::string text = v == 0 ? std::string("0") : shortestNumber(v);
    // '+' is not a character allowed accepts, so "1e+20" must become "1e20" or the fragment would
    // be refused on reading.
    if (const auto plus = text.find("e+"); plus != std::string::npos)
        text.erase(plus + 1, 1);
    return text;
}

// A coordinate off the lattice, to a millionth: the finest a generator's
// points are told apart by (kMinLength), and a link of sixteen such points
// still fits a QR code read across a room. Always with "." (or, for what no
// generator holds, "e"), which tells it from lattice steps.
std::string coordinateText(double v)
{
    // Past 1e4, "%.6f" would write long runs of digits, so the shortest form is used. ".0" is
    // appended where it has neither '.' nor 'e', so that the reader takes it for a decimal and not
    // for a lattice step.
    if (!std::isfinite(v) || std::fabs(v) > 1e4) {
        std::string text = numberText(v);
        return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", v);
    std::string out = text;
    // Trailing zeros are dropped, but one is kept after the point: 0.25 gives "0.250000" and then
    // "0.25", and 3 gives "3.000000", "3." and then "3.0".
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.')
        out += '0';
    // A tiny negative such as -1e-7 prints as "-0.000000" and would come out as "-0.0".
    return out == "-0.0" ? "0.0" : out;
}

// The lattice's places as the editor snaps to them: a square lattice's steps
// across and up; a triangular one's rows up, every other row shifted by half
// a step.
struct Steps {
    // For 4 divisions, step is 0.25, and rise is 0.25 on a square lattice or about 0.2165 on a
    // triangular one.
    explicit Steps(const Lattice& lattice)
        : step(1.0 / lattice.divisions),
          rise(lattice.kind == LatticeKind::Triangular ? step * std::sqrt(3.0) / 2 : step),
          triangular(lattice.kind == LatticeKind::Triangular)
    {
    }
    // Adding 0.0 turns -0.0 into +0.0, so that row 0 reached from either side compares and writes
    // alike.
    double y(double row) const { return row * rise + 0.0; }
    double x(double column, std::optional<double> row) const
    {
        // Only odd whole rows are shifted by half a step; a point with no row, whose y is off the
        // lattice, is never shifted.
        const double shift = triangular && row && std::fmod(std::fabs(*row), 2.0) == 1.0 ? step / 2 : 0.0;
        return column * step + shift + 0.0;
    }

    double step;
    double rise;
    bool triangular;
};

// Each coordinate becomes a lattice index only when the rounded index maps back to exactly the
// same double. y is settled first because on a triangular lattice the row decides x's shift. On a
// square lattice of 4, (0.75, 0.5) gives row 2 and column 3, written "3,2".
std::string pointText(const Steps& steps, Point p)
{
    // Far points skip the index test and keep coordinateText's long form.
    const bool near = std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= 1e4 && std::fabs(p.y) <= 1e4;
    std::optional<double> row;
    std::string y = coordinateText(p.y);
    // The test is exact equality, so a point a hair off the lattice is written as a decimal.
    if (near && steps.y(std::round(p.y / steps.rise)) == p.y) {
        row = std::round(p.y / steps.rise);
        y = numberText(*row);
    }
    std::string x = coordinateText(p.x);
    if (near) {
        const double shift = steps.x(0, row);
        const double column = std::round((p.x - shift) / steps.step);
        if (steps.x(column, row) == p.x)
            x = numberText(column);
    }
    return x + "," + y;
}

// A coordinate read as the writer writes one, so that a link typed with more
// decimals opens as the link it would be shared on as.
double millionths(double v) { return std::fabs(v) <= 1e4 ? std::round(v * 1e6) / 1e6 + 0.0 : v; }

// Used for the name and the language. A space becomes "%20", and the two UTF-8 bytes of "ñ" become
// "%C3%B1".
std::string percentEncoded(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        if (unreserved(c)) {
            out += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Returns nullopt on a '%' without two hex digits after it. "%4" at the end fails because i + 2
// reaches the size. Hex digits are taken in either case.
std::optional<std::string> percentDecoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // The decoded byte may be anything, so the caller checks the result as UTF-8.
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// Passes only when decoding and encoding again gives back exactly the same bytes.
bool wellFormedUtf8(std::string_view text)
{
    std::string again;
    for (const unicode::Decoded& d : unicode::decodeUtf8(text))
        unicode::appendUtf8(again, d.c);
    return again == text;
}

// The fragment's keys and values, each key once and known.
using Fields = std::map<char, std::string_view>;

// Returns nullopt when every item was stored, or the first refusal. The stored values are views
// into fragment, which must outlive fields. An empty item, as in "v=1&&n=2" or after a trailing
// '&', has no '=' and is refused. An empty value, as "n=", is stored.
std::optional<ShareRead> split(std::string_view fragment, Fields& fields)
{
    while (true) {
        const std::size_t amp = fragment.find('&');
        const std::string_view item = fragment.substr(0, amp);
        const std::size_t eq = item.find('=');
        if (eq == std::string_view::npos)
            //: A link's part after "#" holds a piece %1 with no "=" in it.
            return refusal(QT_TRANSLATE_NOOP("Enlace", "El enlace lleva «%1», que no es un dato: cada dato es una "
                                                       "letra, «=» y su valor, como «n=10»."),
                           {quoted(item)});
        const std::string_view key = item.substr(0, eq);
        if (key.size() != 1 || kKeys.find(key[0]) == std::string_view::npos)
            //: %1 is a key of a link that the program does not know.
            return refusal(QT_TRANSLATE_NOOP("Enlace", "El enlace lleva el dato «%1», que este programa no conoce: "
                                                       "sus datos son v, f, g, j, p, m, t, r, e, o, s, n, a, z, c y l."),
                           {quoted(key)});
        // emplace stores nothing for a key already held, and the repeat is refused.
        if (!fields.emplace(key[0], item.substr(eq + 1)).second)
            return refusal(QT_TRANSLATE_NOOP("Enlace", "El dato «%1» va dos veces en el enlace: cada dato va una sola "
                                                       "vez."),
                           {std::string(key)});
        if (amp == std::string_view::npos)
            return std::nullopt;
        fragment.remove_prefix(amp + 1);
    }
}

// Passes on checkGenerator's own message under the "Generador" context, with its arguments as
// words.
ShareRead generatorRefusal(const GeneratorRead& read)
{
    std::vector<TextPart> parts;
    for (const std::string& a : read.why.args)
        parts.push_back(wordsPart(a));
    return {std::nullopt, translatable("Generador", read.why.text, std::move(parts))};
}

// The generator of g=, p=, m= and t=; its refusal otherwise.
std::variant<Generator, ShareRead> readGeneratorFields(const Fields& fields)
{
    // 'g' is present, since readFields calls this only then. shape is two letters and then one or
    // two digits with no leading zero: "sc4" gives initiator 0, lattice 0 and 4 divisions.
    const std::string_view shape = fields.at('g');
    const auto divisions = shape.size() >= 3 && shape.size() <= 4 && digits(shape.substr(2)) && shape[2] != '0'
                               ? std::atoi(std::string(shape.substr(2)).c_str())
                               : 0;
    // A shape shorter than three leaves divisions at 0, so the first test short-circuits before
    // shape[0] or shape[1] is read.
    if (divisions < 1 || divisions > kMaxDivisions || kInitiatorLetters.find(shape[0]) == std::string_view::npos ||
        kLatticeLetters.find(shape[1]) == std::string_view::npos)
        //: "g=" in a link: a generator's initiator, lattice and divisions in three letters and a number.
        return refusal(QT_TRANSLATE_NOOP("Enlace", "«g=%1» no es un generador: es su iniciador (s, t o c), su "
                                                   "retícula (c, t o l) y sus divisiones de 1 a 64, como «sc4»."),
                       {quoted(shape)});
    Generator g;
    g.initiator = static_cast<Initiator>(kInitiatorLetters.find(shape[0]));
    g.lattice = {static_cast<LatticeKind>(kLatticeLetters.find(shape[1])), divisions};

    // Checked after g=, so a bad shape is reported before a missing p= or m=.
    for (const char key : {'p', 'm'})
        if (!fields.contains(key))
            //: A link's generator lacks its points (p) or its marks (m).
            return refusal(QT_TRANSLATE_NOOP("Enlace", "Al generador del enlace le falta «%1=»: lleva sus puntos "
                                                       "(«p=») y sus marcas («m=»)."),
                           {std::string(1, key)});

    const Steps steps(g.lattice);
    std::string_view points = fields.at('p');
    // Points are separated by ';', each "x,y", and number counts them from 1 for the message. A
    // trailing ';' leaves points empty right after a separator, and that point is refused. An
    // empty p= reads no points and leaves checkGenerator to judge.
    for (std::size_t number = 1; !points.empty(); ++number) {
        const std::size_t semicolon = points.find(';');
        const std::string_view point = points.substr(0, semicolon);
        points = semicolon == std::string_view::npos ? std::string_view() : points.substr(semicolon + 1);
        const std::size_t comma = point.find(',');
        const std::string_view xs = point.substr(0, comma);
        const std::string_view ys = comma == std::string_view::npos ? std::string_view() : point.substr(comma + 1);
        const std::optional<double> x = decimal(xs);
        const std::optional<double> y = decimal(ys);
        // A whole token is a lattice step and anything with '.', 'e' or 'E' is a decimal, so "1"
        // is one step while "1.0" is one unit.
        const auto written = [](std::string_view t) {
            return wholeToken(t) || t.find_first_of(".eE") != std::string_view::npos;
        };
        if (!x || !y || (semicolon != std::string_view::npos && points.empty()) || !written(xs) || !written(ys))
            //: %1 counts the points of a link's generator from 1.
            return refusal(QT_TRANSLATE_NOOP("Enlace", "El punto %1 del generador del enlace no vale: es «x,y», con "
                                                       "pasos de la retícula (enteros) o decimales con punto."),
                           {std::to_string(number)});
        // The row exists only when y was written as a step, and only then does a stepped x take
        // the triangular shift, as pointText assumed when writing it.
        const std::optional<double> row = wholeToken(ys) ? y : std::nullopt;
        // Decimals are rounded to a millionth, so a link typed with more decimals holds the point
        // it would be shared on as.
        g.inner.push_back({wholeToken(xs) ? steps.x(*x, row) : millionths(*x), row ? steps.y(*row) : millionths(*y)});
    }

    // Each letter's index in kMarkLetters becomes the Mark; any other letter refuses the whole
    // link.
    for (const char mark : fields.at('m')) {
        const std::size_t index = kMarkLetters.find(mark);
        if (index == std::string_view::npos)
            return refusal(QT_TRANSLATE_NOOP("Enlace", "Las marcas del enlace («m=») son letras s (sustituir), m "
                                                       "(mantener) o r (reflejar), una por segmento."));
        g.marks.push_back(static_cast<Mark>(index));
    }

    if (const auto name = fields.find('t'); name != fields.end()) {
        // The name must decode, be non-empty, well-formed UTF-8, accepted by fitsAsName and free
        // of '<' and '>'.
        const std::optional<std::string> text = percentDecoded(name->second);
        if (!text || text->empty() || !wellFormedUtf8(*text) || !fitsAsName(*text) ||
            text->find_first_of("<>") != std::string::npos)
            return refusal(QT_TRANSLATE_NOOP("Enlace", "El nombre del generador del enlace no vale: es una línea de "
                                                       "texto de como mucho 100 letras, sin «<» ni «>»."));
        g.name = *text;
    }

    // The syntax is read; checkGenerator judges the generator itself, and its refusal is passed
    // on.
    GeneratorRead checked = checkGenerator(std::move(g));
    if (!checked.generator)
        return generatorRefusal(checked);
    return std::move(*checked.generator);
}

// A corner of the game to a thousandth, as the link writes it: a dragged
// corner is placed by hand, and a thousandth of the board is under a pixel.
double thousandths(double v) { return std::round(v * 1e3) / 1e3 + 0.0; }

// 0.5 is written "0.5" and 2 is written "2", with no point, since corners are read back with
// decimal whatever their form.
std::string thousandthText(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", thousandths(v));
    std::string out = text;
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.')
        out.pop_back();
    return out == "-0" ? "0" : out;
}

// The game of j=, r=, e=, o= and s=; its refusal otherwise.
std::variant<SharedGame, ShareRead> readGameFields(const Fields& fields)
{
    // j= is either a single digit, the count of corners, or the corners themselves: "j=5" gives 5
    // vertices and no corners, "j=0,0;1,0;0.5,1" three corners.
    SharedGame game;
    const std::string_view corners = fields.at('j');
    if (digits(corners) && corners.size() == 1) {
        game.vertices = corners[0] - '0';
    } else {
        std::string_view rest = corners;
        // Reading stops once more than kMaxVertices corners are held, so an overlong list is
        // refused below without reading the rest.
        while (!rest.empty() && game.corners.size() <= kMaxVertices) {
            const std::size_t semicolon = rest.find(';');
            const std::string_view corner = rest.substr(0, semicolon);
            rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
            const std::size_t comma = corner.find(',');
            const std::optional<double> x = decimal(corner.substr(0, comma));
            const std::optional<double> y = comma == std::string_view::npos ? std::nullopt : decimal(corner.substr(comma + 1));
            // A bad corner, one beyond 10 in either coordinate or a trailing ';', clears every
            // corner, leaving 0 vertices for the range check to refuse.
            if (!x || !y || std::fabs(*x) > 10 || std::fabs(*y) > 10 || (semicolon != std::string_view::npos && rest.empty())) {
                game.corners.clear();
                break;
            }
            game.corners.emplace_back(thousandths(*x), thousandths(*y));
        }
        game.vertices = static_cast<int>(game.corners.size());
    }
    // A single digit outside kMinVertices..kMaxVertices is refused here too.
    if (game.vertices < kMinVertices || game.vertices > kMaxVertices)
        //: "j=" in a link: the chaos game's corners.
        return refusal(QT_TRANSLATE_NOOP("Enlace", "«j=%1» no es un juego del caos: es su número de vértices, de 3 a "
                                                   "8, o sus vértices «x,y» separados por «;»."),
                       {quoted(corners)});
    // An absent r= keeps SharedGame's own ratio.
    if (const auto ratio = fields.find('r'); ratio != fields.end()) {
        const std::optional<double> r = decimal(ratio->second);
        if (!r || *r < 0.05 || *r > 0.95)
            return refusal(QT_TRANSLATE_NOOP("Enlace", "La parte del camino del enlace («r=%1») no vale: es un número "
                                                       "de 0.05 a 0.95."),
                           {quoted(ratio->second)});
        game.ratio = *r;
    }
    if (const auto rule = fields.find('e'); rule != fields.end()) {
        if (rule->second != "s" && rule->second != "o")
            return refusal(QT_TRANSLATE_NOOP("Enlace", "«e=%1» no vale: es s (nunca el mismo vértice dos veces "
                                                       "seguidas) u o (nunca el opuesto al anterior)."),
                           {quoted(rule->second)});
        // 's' is stored as rule 1 and 'o' as rule 2, the numbers shareFragment writes back.
        game.rule = rule->second == "s" ? 1 : 2;
    }
    if (const auto more = fields.find('o'); more != fields.end()) {
        // Only "m", "c" and "mc" pass, so "cm" is refused; the first letter sets midpoints and the
        // last sets centre.
        if (more->second != "m" && more->second != "c" && more->second != "mc")
            return refusal(QT_TRANSLATE_NOOP("Enlace", "«o=%1» no vale: es m (los puntos medios de los lados), c (el "
                                                       "centro) o los dos, «mc»."),
                           {quoted(more->second)});
        game.midpoints = more->second.starts_with('m');
        game.centre = more->second.ends_with('c');
    }
    const auto seed = fields.find('s');
    const std::string_view seedText = seed == fields.end() ? std::string_view() : seed->second;
    // At most nine digits, so atol cannot overflow. An absent or empty seed, or "0", gives a value
    // below 1 and is refused.
    const long seedValue = digits(seedText) && seedText.size() <= 9 ? std::atol(std::string(seedText).c_str()) : 0;
    if (seedValue < 1)
        return refusal(QT_TRANSLATE_NOOP("Enlace", "La semilla del enlace («s=%1») no vale: es un entero de 1 a "
                                                   "999999999."),
                       {quoted(seedText)});
    game.seed = static_cast<std::uint64_t>(seedValue);
    return game;
}

// Checks run in a fixed order: the version, exactly one kind, the keys each kind refuses, the
// kind's own fields, the level, then the view and the language. The first failing check's message
// is returned.
ShareRead readFields(const Fields& fields)
{
    const auto version = fields.find('v');
    if (version == fields.end())
        return refusal(QT_TRANSLATE_NOOP("Enlace", "Al enlace le falta «v=1»: un enlace de trevanos empieza por "
                                                   "su versión."));
    if (version->second != "1")
        return refusal(QT_TRANSLATE_NOOP("Enlace", "El enlace es de otra versión («v=%1»): este programa abre los "
                                                   "de la versión 1."),
                       {quoted(version->second)});

    const bool figure = fields.contains('f');
    const bool game = fields.contains('j');
    // "v=1&f=copo&g=sc4" names two kinds and is refused, as is a link that names none.
    if (int(figure) + int(fields.contains('g')) + int(game) != 1)
        return refusal(QT_TRANSLATE_NOOP("Enlace", "El enlace debe decir qué fractal muestra: una figura («f=»), "
                                                   "un generador («g=») o el juego del caos («j=»), uno solo."));
    for (const char key : {'r', 'e', 'o', 's'})
        if (!game && fields.contains(key))
            //: %1 is a key that only the chaos game's link holds (r, e, o or s).
            return refusal(QT_TRANSLATE_NOOP("Enlace", "El dato «%1» solo va en el enlace del juego del caos («j=»)."),
                           {std::string(1, key)});
    SharedState state;
    // A figure's or a generator's highest level replaces this below; the game's branch never reads
    // it.
    int highest = 1;
    if (game) {
        for (const char key : {'p', 'm', 't', 'a', 'z', 'c'})
            if (fields.contains(key))
                //: %1 is a key that a fractal's link holds and the chaos game's does not.
                return refusal(QT_TRANSLATE_NOOP("Enlace", "El dato «%1» no va en el enlace del juego del caos."),
                               {std::string(1, key)});
        auto read = readGameFields(fields);
        if (auto* refused = std::get_if<ShareRead>(&read))
            return std::move(*refused);
        state.kind = SharedKind::Chaos;
        state.game = std::move(std::get<SharedGame>(read));
        const auto throws = fields.find('n');
        const std::string_view text = throws == fields.end() ? std::string_view() : throws->second;
        // A game's n= counts throws from 0 to kMaxDots. Eight digits keep atol in range, and an
        // absent n= gives -1, which is refused.
        const long played = digits(text) && text.size() <= 8 ? std::atol(std::string(text).c_str()) : -1;
        if (played < 0 || played > kMaxDots)
            return refusal(QT_TRANSLATE_NOOP("Enlace", "Las tiradas del enlace («n=%1») no valen: son un entero de 0 "
                                                       "a 10000000."),
                           {quoted(text)});
        state.level = static_cast<int>(played);
    } else if (figure) {
        for (const char key : {'p', 'm', 't'})
            if (fields.contains(key))
                //: %1 is a key that only a generator's link holds (p, m or t).
                return refusal(QT_TRANSLATE_NOOP("Enlace", "El dato «%1» solo va en el enlace de un generador («g=»), "
                                                           "no en el de una figura."),
                               {std::string(1, key)});
        const std::string_view name = fields.at('f');
        const Figure* f = figureByName(name);
        if (!f)
            return refusal(QT_TRANSLATE_NOOP("Enlace", "La figura «%1» no existe: es copo, anticopo, sierpinski, "
                                                       "dragon, hilbert, mandelbrot, arbol o alfombra."),
                           {quoted(name)});
        state.figure = f->code();
        highest = f->maximum;
    } else {
        auto read = readGeneratorFields(fields);
        if (auto* refused = std::get_if<ShareRead>(&read))
            return std::move(*refused);
        state.kind = SharedKind::Generator;
        state.generator = std::move(std::get<Generator>(read));
        highest = highestLevel(state.generator);
    }

    if (!game) {
        const auto level = fields.find('n');
        const std::string_view levelText = level == fields.end() ? std::string_view() : level->second;
        // A fractal's level runs from 1 to its highest. At most three digits are read, and absent
        // or empty gives 0, which is refused.
        const int levelValue = digits(levelText) && levelText.size() <= 3 ? std::atoi(std::string(levelText).c_str()) : 0;
        if (levelValue < 1 || levelValue > highest)
            //: %1 is the level a link asks for (maybe empty), %2 the fractal's highest.
            return refusal(QT_TRANSLATE_NOOP("Enlace", "El nivel del enlace («n=%1») no vale: para este fractal es un "
                                                       "entero de 1 a %2."),
                           {quoted(levelText), std::to_string(highest)});
        state.level = levelValue;
    }

    if (const auto previous = fields.find('a'); previous != fields.end()) {
        if (previous->second != "0" && previous->second != "1")
            return refusal(QT_TRANSLATE_NOOP("Enlace", "«a=%1» no vale: es 1 para ver el nivel anterior o 0 para no "
                                                       "verlo."),
                           {quoted(previous->second)});
        state.previous = previous->second == "1";
    }

    if (const auto zoom = fields.find('z'); zoom != fields.end()) {
        const std::optional<double> z = decimal(zoom->second);
        // The zoom runs from 1 to CanvasView::kMaxZoom.
        if (!z || *z < 1 || *z > CanvasView::kMaxZoom)
            return refusal(QT_TRANSLATE_NOOP("Enlace", "El zoom del enlace («z=%1») no vale: es un número de 1 a 64."),
                           {quoted(zoom->second)});
        state.zoom = *z;
    }

    if (const auto centre = fields.find('c'); centre != fields.end()) {
        const std::string_view text = centre->second;
        const std::size_t comma = text.find(',');
        const std::optional<double> x = decimal(text.substr(0, comma));
        const std::optional<double> y =
            comma == std::string_view::npos ? std::nullopt : decimal(text.substr(comma + 1));
        if (!x || !y || *x < 0 || *x > kFigureCanvasWidth || *y < 0 || *y > kFigureCanvasHeight)
            return refusal(QT_TRANSLATE_NOOP("Enlace", "El centro del enlace («c=%1») no vale: es «x,y», con x "
                                                       "de 0 a 8535 e y de 0 a 6100."),
                           {quoted(text)});
        // "-0" passes the bounds because -0.0 < 0 is false; adding 0.0 stores it as +0.0.
        state.centre = {*x + 0.0, *y + 0.0};
    }

    if (const auto language = fields.find('l'); language != fields.end()) {
        if (std::find(kLanguages.begin(), kLanguages.end(), language->second) == kLanguages.end())
            return refusal(QT_TRANSLATE_NOOP("Enlace", "El idioma del enlace («l=%1») no vale: es es, ca, gl, eu "
                                                       "o en."),
                           {quoted(language->second)});
        state.language = std::string(language->second);
    }
    // A state with an empty refusal.
    return {std::move(state), {}};
}

}  // namespace

// Keys go out in a fixed order: v, the kind's keys, n, the view keys, then l. A value beyond its
// letters writes '?', which allowed refuses, so shareLink never hands out such a link.
std::string shareFragment(const SharedState& state)
{
    std::string out = "v=1";
    if (state.kind == SharedKind::Figure) {
        const Figure* f = figureByCode(state.figure);
        out += "&f=" + (f ? std::string(f->name) : std::to_string(state.figure));
    } else if (state.kind == SharedKind::Generator) {
        const Generator& g = state.generator;
        const auto letter = [](std::string_view letters, auto value) {
            const auto i = static_cast<std::size_t>(value);
            return i < letters.size() ? letters[i] : '?';
        };
        out += "&g=";
        out += letter(kInitiatorLetters, g.initiator);
        out += letter(kLatticeLetters, g.lattice.kind);
        out += std::to_string(g.lattice.divisions);
        out += "&p=";
        // A lattice with no divisions is given steps of one unit instead, so that Steps never
        // takes 1/0.
        const Steps steps(g.lattice.divisions > 0 ? g.lattice : Lattice{LatticeKind::Free, 1});
        for (std::size_t i = 0; i < g.inner.size(); ++i) {
            if (i > 0)
                out += ';';
            out += pointText(steps, g.inner[i]);
        }
        out += "&m=";
        for (const Mark m : g.marks)
            out += letter(kMarkLetters, m);
        if (!g.name.empty())
            out += "&t=" + percentEncoded(g.name);
    } else if (state.kind == SharedKind::Chaos) {
        const SharedGame& g = state.game;
        out += "&j=";
        // With no corners, the game is written by its vertex count.
        if (g.corners.empty())
            out += std::to_string(g.vertices);
        for (std::size_t i = 0; i < g.corners.size(); ++i)
            out += (i > 0 ? ";" : "") + thousandthText(g.corners[i].first) + "," + thousandthText(g.corners[i].second);
        // A ratio of 0.5, a rule other than 1 or 2, and neither midpoints nor centre are left out.
        if (g.ratio != 0.5)
            out += "&r=" + numberText(g.ratio);
        if (g.rule == 1 || g.rule == 2)
            out += g.rule == 1 ? "&e=s" : "&e=o";
        if (g.midpoints || g.centre)
            out += std::string("&o=") + (g.midpoints ? "m" : "") + (g.centre ? "c" : "");
        out += "&s=" + std::to_string(g.seed);
    }
    // The level is always written; every kind's reader requires n=.
    out += "&n=" + std::to_string(state.level);
    // The game's board has no level before and no view of its own.
    const bool view = state.kind != SharedKind::Chaos;
    // readFields refuses a=, z= and c= in a game's link, so they are written only for figures and
    // generators.
    if (view && state.previous)
        out += "&a=1";
    if (view && state.zoom != 1.0)
        out += "&z=" + numberText(state.zoom);
    // The centre goes out at full precision, and only when it is off kCanvasMiddle.
    if (view && state.centre != kCanvasMiddle)
        out += "&c=" + numberText(state.centre.x) + "," + numberText(state.centre.y);
    if (!state.language.empty())
        out += "&l=" + percentEncoded(state.language);
    return out;
}

ShareRead readShareFragment(std::string_view fragment)
{
    // The leading '#' is optional.
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    // Length is checked before content, so the message can give both counts.
    if (fragment.size() > kMaxShareFragment)
        //: %1 is how many characters a link's part after "#" has, %2 how many fit.
        return refusal(QT_TRANSLATE_NOOP("Enlace", "El enlace es demasiado largo: tras «#» lleva %1 caracteres y "
                                                   "caben %2."),
                       {std::to_string(fragment.size()), std::to_string(kMaxShareFragment)});
    if (fragment.empty())
        return refusal(QT_TRANSLATE_NOOP("Enlace", "El enlace no lleva nada tras «#»: lleva la versión («v=1»), "
                                                   "el fractal y su nivel."));
    // The message gives the first refused character's position from 1: in "v=1 &n=2" it is the
    // 4th.
    const auto bad = std::find_if_not(fragment.begin(), fragment.end(), allowed);
    if (bad != fragment.end())
        //: %1 counts the characters after "#" from 1.
        return refusal(QT_TRANSLATE_NOOP("Enlace", "El carácter %1 tras «#» no vale en un enlace: un enlace "
                                                   "lleva letras sin acento, cifras y - . _ ~ % = & , ;"),
                       {std::to_string(bad - fragment.begin() + 1)});
    Fields fields;
    if (std::optional<ShareRead> refused = split(fragment, fields))
        return std::move(*refused);
    return readFields(fields);
}

namespace {

// The scheme and the rest of an http or https address: nothing else is a page
// a pupil's browser opens, and "javascript:" or "file:" must not pass as one.
bool webAddress(std::string_view address)
{
    std::string lower;
    for (const char c : address.substr(0, 8))
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const std::size_t rest = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
    if (rest == 0 || address.size() <= rest)
        return false;
    return std::all_of(address.begin(), address.end(),
                       [](char c) { return static_cast<unsigned char>(c) > ' ' && static_cast<unsigned char>(c) < 0x7F &&
                                           c != '<' && c != '>' && c != '"'; }) &&
           address[rest] != '/' && address[rest] != '#' && address[rest] != '?';
}

}  // namespace

ShareRead readShareLink(std::string_view link)
{
    // Blanks and line breaks around a pasted link are dropped before it is read.
    while (!link.empty() && (link.front() == ' ' || link.front() == '\n' || link.front() == '\t' || link.front() == '\r'))
        link.remove_prefix(1);
    while (!link.empty() && (link.back() == ' ' || link.back() == '\n' || link.back() == '\t' || link.back() == '\r'))
        link.remove_suffix(1);
    const std::size_t hash = link.find('#');
    // The first '#' splits address from fragment; the address must be web-shaped and the whole
    // link within kMaxShareLink.
    if (hash == std::string_view::npos || !webAddress(link.substr(0, hash)) || link.size() > kMaxShareLink)
        return refusal(QT_TRANSLATE_NOOP("Enlace", "No es un enlace de trevanos: es una dirección http o https con "
                                                   "la figura tras «#», de como mucho 2300 caracteres."));
    return readShareFragment(link.substr(hash + 1));
}

CoreText chaosLinkNotShownHere()
{
    return translatable(kContext, QT_TRANSLATE_NOOP("Enlace", "El enlace es del juego del caos, que aquí aún no se "
                                                              "puede jugar: ábrelo en Morvela en el ordenador."));
}

ShareLink shareLink(std::string_view pageAddress, const SharedState& state)
{
    // Any fragment the page address already carries is dropped.
    pageAddress = pageAddress.substr(0, pageAddress.find('#'));
    if (!webAddress(pageAddress))
        return {{}, translatable(kContext, QT_TRANSLATE_NOOP("Enlace", "La dirección de la página no vale: es una "
                                                                       "dirección http o https, como "
                                                                       "«https://escuela.example/morvela/»."))};
    // A point held as 0.1234567 is written "0.123457", read as 0.123457 and written the same
    // again, so the link is stable. A state that reads back refused yields that refusal and no
    // link.
    ShareRead back = readShareFragment(shareFragment(state));
    if (!back.state)
        return {{}, std::move(back.refusal)};
    // Written again from what it reads as, points to a millionth: the link
    // opens as itself however often it is shared on.
    std::string link = std::string(pageAddress) + "#" + shareFragment(*back.state);
    // Checked on the complete link, page address included.
    if (link.size() > kMaxShareLink)
        return {{}, translatable(kContext, QT_TRANSLATE_NOOP("Enlace", "El enlace sería demasiado largo para un "
                                                                       "código QR: guarda el fractal como archivo y "
                                                                       "compártelo así."))};
    return {std::move(link), {}};
}

}  // namespace trevanos
