/*
 * Reads and writes the generator file, which is a JSON object. readGenerator first screens the raw
 * bytes for size, a leading BOM, blankness, UTF-8 and bracket depth. It then runs a SAX pass with
 * Checker to catch repeated keys, far points and the line of a syntax error. Only after that does
 * it build the tree, which fromJson turns into a Generator field by field before checkGenerator
 * applies the limits shared with the editor. writeGenerator lays out the same fields by hand, and
 * every failure carries a FileError, the Spanish message and its Wording.
 */
#include "generator/generator_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <set>

#include <nlohmann/json.hpp>

#include "generator/file_bytes.h"

#include "generator/generator_name.h"
#include "generator/shortest_number.h"

namespace trevanos {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kFormat = "trevanos-generador";
constexpr int kVersion = 1;

// These arrays are indexed by enum value in both directions: reading casts the index found to
// Initiator, LatticeKind or Mark, and writing looks the name up by that enum. Each order must
// therefore match its enum.
constexpr std::array<std::string_view, 3> kInitiators = {"segmento", "triangulo", "cuadrado"};
constexpr std::array<std::string_view, 3> kLattices = {"cuadrada", "triangular", "libre"};
constexpr std::array<std::string_view, 3> kMarks = {"sustituir", "mantener", "reflejar"};

// Builds a failed read: no generator, the error kind, the message rendered in Spanish, and the
// Wording it came from for translation.
GeneratorRead failure(FileError e, const char* text, std::vector<std::string> args = {})
{
    Wording why{text, std::move(args)};
    std::string message = why.spanish();
    return {std::nullopt, e, std::move(message), std::move(why)};
}

GeneratorRead notJson(int line)
{
    return failure(FileError::NotJson,
        QT_TRANSLATE_NOOP("Generador", "El archivo no es JSON válido (línea %1): un generador de trevanos es un "
                                       "objeto JSON entre llaves."),
                   {std::to_string(line)});
}

GeneratorRead farPoint(std::size_t point)
{
    return failure(FileError::Coordinate,
        QT_TRANSLATE_NOOP("Generador", "El punto %1 del generador está demasiado lejos: cada coordenada "
                                       "va de -16 a 16."),
                   {std::to_string(point)});
}

// The member named key of an object, or null.
const Json* member(const Json& object, const char* key)
{
    // Anything but an object gives null, so a «reticula» that is not an object fails on its
    // «tipo».
    if (!object.is_object())
        return nullptr;
    const auto at = object.find(key);
    return at == object.end() ? nullptr : &*at;
}

template <std::size_t N>
int indexOf(const std::array<std::string_view, N>& names, const Json* v)
{
    // Missing, non-string and unknown names all give -1, which each caller turns into its own
    // error.
    if (!v || !v->is_string())
        return -1;
    const auto& text = v->get_ref<const std::string&>();
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text)
            return static_cast<int>(i);
    return -1;
}

std::string numberText(double v)
{
    // -0 also compares equal to 0, so it is written as plain 0.
    if (v == 0)
        return "0";
    return shortestNumber(v);
}

bool wholeNumber(const Json* v, double lo, double hi)
{
    if (!v || !v->is_number())
        return false;
    const auto number = v->get<double>();
    // Fractions and values outside [lo, hi] fail, while a JSON 1.0 passes as 1.
    return number == std::floor(number) && number >= lo && number <= hi;
}

// nlohmann's writer checks UTF-8 as it escapes a string: dropping each bad
// byte and replacing it give different texts, and the same text only where
// there is none.
bool validUtf8(std::string_view text)
{
    const Json s = std::string(text);
    return s.dump(-1, ' ', false, Json::error_handler_t::ignore) ==
           s.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The line of the first bracket nested deeper than kMaxNesting, or 0. Run
// before the parser, so that no hostile file takes a reader of the tree
// deeper than a generator needs.
int tooDeep(std::string_view text)
{
    int depth = 0;
    int line = 1;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n')
            ++line;
        // Brackets count only outside strings. Inside a string, a backslash skips the next byte,
        // so an escaped quote does not end it.
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Stops at the first bracket past the limit and reports the line it is on.
            if (++depth > kMaxNesting)
                return line;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return 0;
}

// What nlohmann's tree leaves out, found while parsing: a key given twice
// (the tree keeps the last), where the parser stopped, and whether it stopped
// at a number too large for a double inside a point of "puntos".
class Checker : public nlohmann::json_sax<Json> {
public:
    std::string repeatedKey;  // the first key given twice in one object
    std::size_t failedAt = 0; // bytes read when parsing failed
    bool failed = false;
    std::size_t hugePoint = 0;  // 1 for the first point, where the number was too large

    // Every scalar counts as one item of the enclosing array or object.
    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    // A container counts as an item of its parent before its own frame opens, so a point's number
    // is counted as soon as its bracket is read.
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& k) override
    {
        // The set refuses a key it already holds; only the first repeated key is kept for the
        // message.
        if (!frames_.back().keys.insert(k).second && repeatedKey.empty())
            repeatedKey = k;
        frames_.back().key = k;
        return true;
    }

    // Returning false stops the parse at the first error.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override
    {
        failed = true;
        failedAt = position;
        // 406: a number out of range. Within [x, y] in "puntos" it is a point
        // too far away, as a large number that fits would be.
        if (e.id == 406 && frames_.size() == 3 && frames_[0].key == "puntos" && !frames_[1].object)
            hugePoint = frames_[1].items;
        return false;
    }

private:
    // There is one frame per open object or array, pushed by open and popped by close.
    struct Frame {
        bool object = false;
        std::set<std::string> keys;
        std::string key;        // the member being read
        std::size_t items = 0;  // values begun in an array
    };

    bool value()
    {
        if (!frames_.empty())
            ++frames_.back().items;
        return true;
    }
    bool open(bool object)
    {
        value();
        frames_.push_back({object, {}, {}, 0});
        return true;
    }
    bool close()
    {
        frames_.pop_back();
        return true;
    }

    std::vector<Frame> frames_;
};

std::string shownKey(const std::string& key)
{
    // Short and on one line, as the rest of the message.
    std::string shown;
    std::size_t count = 0;
    for (const char c : key) {
        // Counts characters, not bytes: a byte that is not a UTF-8 continuation (10xxxxxx) begins
        // a character, and after 20 characters the rest gives way to an ellipsis.
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (starts && ++count > 20)
            return shown + "…";
        // Control bytes, a newline among them, become '?'.
        shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
    return shown;
}

// The file's fields into a generator: what is there and of the right kind.
GeneratorRead fromJson(const Json& root)
{
    // The checks run in a fixed order and a file with several faults reports the first: format,
    // then version, then the required fields, then each field's content.
    if (!root.is_object())
        return failure(FileError::Format,
            QT_TRANSLATE_NOOP("Generador", "El archivo no es un generador de trevanos: debe ser un objeto JSON entre "
                                           "llaves."));
    const Json* format = member(root, "formato");
    if (!format)
        return failure(FileError::Format,
            QT_TRANSLATE_NOOP("Generador", "El archivo no es un generador de trevanos: falta el campo «formato»."));
    if (!format->is_string() || format->get_ref<const std::string&>() != kFormat)
        return failure(FileError::Format,
            QT_TRANSLATE_NOOP("Generador", "El archivo no es un generador de trevanos: el campo «formato» debe ser "
                                           "«trevanos-generador»."));
    const Json* version = member(root, "version");
    if (!version)
        return failure(FileError::Version,
            QT_TRANSLATE_NOOP("Generador", "El archivo no es un generador de trevanos: falta el campo «version»."));
    if (!wholeNumber(version, kVersion, kVersion))
        return failure(FileError::Version,
                       QT_TRANSLATE_NOOP("Generador",
                                         "El generador es de otra versión del formato: este programa lee la versión 1."));
    // The required fields are all looked for before any is read, so a missing one is named before
    // another's content is judged.
    for (const char* field : {"iniciador", "puntos", "marcas"})
        if (!member(root, field))
            return failure(FileError::Field,
                QT_TRANSLATE_NOOP("Generador", "El archivo no es un generador de trevanos: falta el campo «%1»."), {field});

    Generator g;
    // «nombre» is optional, but if present it must be a string that fitsAsName accepts.
    if (const Json* nameField = member(root, "nombre")) {
        const std::string name = nameField->is_string() ? nameField->get<std::string>() : std::string();
        if (!nameField->is_string() || !fitsAsName(name))
            return failure(FileError::Field,
                QT_TRANSLATE_NOOP("Generador", "El campo «nombre» debe ser un texto de una línea y como mucho 100 "
                                               "letras."));
        g.name = name;
    }
    const int initiator = indexOf(kInitiators, member(root, "iniciador"));
    if (initiator < 0)
        return failure(FileError::Initiator,
            QT_TRANSLATE_NOOP("Generador", "El campo «iniciador» debe ser «segmento», «triangulo» o «cuadrado»."));
    g.initiator = static_cast<Initiator>(initiator);

    // Without «reticula», the generator's default lattice stays.
    if (const Json* lattice = member(root, "reticula")) {
        const int kind = indexOf(kLattices, member(*lattice, "tipo"));
        const Json* divisions = member(*lattice, "divisiones");
        if (kind < 0 || !wholeNumber(divisions, 1, kMaxDivisions))
            return failure(FileError::Lattice,
                           QT_TRANSLATE_NOOP("Generador", "El campo «reticula» debe tener «tipo» («cuadrada», "
                                                          "«triangular» o «libre») y «divisiones» (un entero de 1 a 64)."));
        // wholeNumber has proved the value whole and within 1..kMaxDivisions, so the cast to int
        // keeps it exactly.
        g.lattice = {static_cast<LatticeKind>(kind), static_cast<int>(divisions->get<double>())};
    }

    const Json& points = *member(root, "puntos");
    if (!points.is_array())
        return failure(FileError::Points,
            QT_TRANSLATE_NOOP("Generador", "El campo «puntos» debe ser una lista de puntos [x, y]."));
    // k inner points make k + 1 segments, so an overlong list is turned away before any point is
    // read; checkGenerator repeats the segment check for edited generators.
    if (points.size() >= static_cast<std::size_t>(kMaxSegments))
        return failure(FileError::Points,
            QT_TRANSLATE_NOOP("Generador", "El generador tiene %1 segmentos: caben como mucho 32 (31 puntos "
                                           "interiores)."),
                           {std::to_string(points.size() + 1)});
    for (const Json& p : points) {
        const bool pair = p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
        if (!pair)
            return failure(FileError::Points,
                QT_TRANSLATE_NOOP("Generador", "Cada punto de «puntos» debe ser una pareja de números [x, y]."));
        // Ranges and lengths of the coordinates are judged later, in checkGenerator.
        g.inner.push_back({p[0].get<double>(), p[1].get<double>()});
    }

    const Json& marks = *member(root, "marcas");
    if (!marks.is_array())
        return failure(FileError::Marks,
            QT_TRANSLATE_NOOP("Generador", "El campo «marcas» debe ser una lista de «sustituir», «mantener» o "
                                           "«reflejar»."));
    for (const Json& m : marks) {
        const int mark = indexOf(kMarks, &m);
        if (mark < 0)
            return failure(FileError::Marks,
                QT_TRANSLATE_NOOP("Generador", "Cada marca debe ser «sustituir», «mantener» o «reflejar»."));
        g.marks.push_back(static_cast<Mark>(mark));
    }
    // Lengths, ranges and the mark count are left to checkGenerator, which the editor shares.
    return checkGenerator(std::move(g));
}

}  // namespace

GeneratorRead checkGenerator(Generator g)
{
    // The checks run in order: segment count, lattice divisions, each coordinate, each segment's
    // length, and last the mark count.
    const int n = g.segments();
    if (n > kMaxSegments)
        return failure(FileError::Points,
            QT_TRANSLATE_NOOP("Generador", "El generador tiene %1 segmentos: caben como mucho 32 (31 puntos "
                                           "interiores)."),
                       {std::to_string(n)});
    if (g.lattice.divisions < 1 || g.lattice.divisions > kMaxDivisions)
        return failure(FileError::Lattice,
            QT_TRANSLATE_NOOP("Generador", "La retícula debe tener de 1 a 64 divisiones."));
    for (std::size_t i = 0; i < g.inner.size(); ++i) {
        for (const double v : {g.inner[i].x, g.inner[i].y}) {
            const std::vector<std::string> which{std::to_string(i + 1)};
            // Each coordinate must be finite and within ±kMaxCoordinate.
            if (!std::isfinite(v) || std::fabs(v) > kMaxCoordinate)
                return farPoint(i + 1);
            // Nonzero coordinates below kMinLength are refused, so every coordinate is either 0 or
            // at least that size.
            if (v != 0 && std::fabs(v) < kMinLength)
                return failure(FileError::Coordinate,
                               QT_TRANSLATE_NOOP("Generador", "El punto %1 del generador tiene una coordenada "
                                                              "demasiado "
                                                              "pequeña: o es 0, o mide al menos 0,000001."),
                               which);
        }
    }
    const std::vector<Point> all = g.points();
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        // Lengths are measured over all points, fixed ends included, so an inner point placed on
        // an end also fails.
        if (std::hypot(all[i + 1].x - all[i].x, all[i + 1].y - all[i].y) < kMinLength)
            return failure(FileError::Segment,
                QT_TRANSLATE_NOOP("Generador", "El segmento %1 del generador mide 0: dos puntos seguidos no pueden "
                                               "coincidir."),
                           {std::to_string(i + 1)});
    }
    // There is one mark per segment, so k inner points need k + 1 marks.
    if (g.marks.size() != static_cast<std::size_t>(n))
        return failure(FileError::Marks,
            QT_TRANSLATE_NOOP("Generador", "Hay %1 marcas para %2 segmentos: cada segmento lleva una marca."),
                       {std::to_string(g.marks.size()), std::to_string(n)});
    // On success the result holds the generator, FileError::None and an empty message.
    return {std::move(g), FileError::None, {}};
}

GeneratorRead readGenerator(std::string_view bytes)
{
    // The size cap comes first, before any byte is examined.
    if (bytes.size() > kMaxGeneratorFile)
        return failure(FileError::Size,
            QT_TRANSLATE_NOOP("Generador", "El archivo ocupa más de 64 KB: un generador de trevanos cabe en mucho "
                                           "menos."));
    // A UTF-8 byte-order mark is dropped before the remaining checks and the parser see the text.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    // Only spaces, tabs and line breaks, or nothing at all, count as empty.
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return failure(FileError::Empty,
            QT_TRANSLATE_NOOP("Generador", "El archivo está vacío: un generador de trevanos es un texto JSON con "
                                                                     "«formato», «iniciador», «puntos» y «marcas»."));
    if (!validUtf8(bytes))
        return failure(FileError::Text,
            QT_TRANSLATE_NOOP("Generador", "El archivo no es texto UTF-8: un generador de trevanos es un texto JSON."));
    // The depth scan runs before either parse, so nesting past kMaxNesting never reaches the
    // parser.
    if (const int line = tooDeep(bytes))
        return notJson(line);
    Checker checker;
    const bool parsed = Json::sax_parse(bytes, &checker);
    // A repeated key found before the parse stopped outranks a far point and a syntax error.
    if (!checker.repeatedKey.empty())
        return failure(FileError::Field,
            QT_TRANSLATE_NOOP("Generador", "El campo «%1» aparece dos veces: cada campo va una sola vez."),
                       {shownKey(checker.repeatedKey)});
    // A number too large for a double inside a point is reported as that point being too far, the
    // same message checkGenerator gives a large finite one.
    if (checker.hugePoint)
        return farPoint(checker.hugePoint);
    if (!parsed) {
        // The parser counts the byte it stopped at as read.
        const std::size_t at = std::min(bytes.size(), checker.failedAt > 0 ? checker.failedAt - 1 : 0);
        return notJson(1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n')));
    }
    // The SAX pass has already shown that the text parses, so the tree is built with exceptions
    // off.
    return fromJson(Json::parse(bytes, nullptr, false));
}

std::string writeGenerator(const Generator& g)
{
    // Written by hand to keep a fixed field order and one point per line.
    std::string out = "{\n";
    out += "  \"formato\": \"trevanos-generador\",\n";
    out += "  \"version\": 1,\n";
    if (!g.name.empty())
        out += "  \"nombre\": " + Json(g.name).dump(-1, ' ', false, Json::error_handler_t::replace) + ",\n";
    out += "  \"iniciador\": \"" + std::string(kInitiators[static_cast<std::size_t>(g.initiator)]) + "\",\n";
    out += "  \"reticula\": {\"tipo\": \"" + std::string(kLattices[static_cast<std::size_t>(g.lattice.kind)]) +
           "\", \"divisiones\": " + std::to_string(g.lattice.divisions) + "},\n";
    out += "  \"puntos\": [";
    for (std::size_t i = 0; i < g.inner.size(); ++i)
        out += std::string(i ? ",\n    " : "\n    ") + "[" + numberText(g.inner[i].x) + ", " +
               numberText(g.inner[i].y) + "]";
    // An empty point list closes on the same line, as [].
    out += g.inner.empty() ? "],\n" : "\n  ],\n";
    out += "  \"marcas\": [";
    for (std::size_t i = 0; i < g.marks.size(); ++i)
        out += std::string(i ? ", " : "") + "\"" + std::string(kMarks[static_cast<std::size_t>(g.marks[i])]) + "\"";
    out += "]\n}\n";
    return out;
}

GeneratorRead openGeneratorFile(const std::string& path)
{
    const auto unopened = [&](int error) {
        return failure(FileError::Unopened, QT_TRANSLATE_NOOP("Generador", "No se pudo abrir «%1»: %2."),
                       {path, std::strerror(error)});
    };
    const auto notAFile = [&] {
        return failure(FileError::NotAFile,
            QT_TRANSLATE_NOOP("Generador", "No se pudo abrir «%1»: no es un archivo sino una carpeta, una tubería o "
                                           "un dispositivo; elige un archivo .json."),
                       {path});
    };
    // readRegularFile gets the same size cap that readGenerator checks.
    const FileBytes file = readRegularFile(path, kMaxGeneratorFile);
    // Failures to open and files that are not regular get their own messages; otherwise the bytes
    // go through readGenerator.
    if (file.failure == FileBytes::Failure::Unopened)
        return unopened(file.error);
    if (file.failure == FileBytes::Failure::NotAFile)
        return notAFile();
    return readGenerator(file.bytes);
}

}  // namespace trevanos
