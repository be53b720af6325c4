/*
 * Reads and writes the program's JSON file for a set of affine maps, and turns every refusal into
 * a MapsRead that holds a MapsFileError, a source-language message and its Wording. openMapsFile
 * reads a regular file's bytes and hands them to readMaps. readMaps checks size, emptiness, UTF-8,
 * bracket depth and repeated keys before the full parse. fromJson then checks the fields, and
 * checkMaps the numbers. checkMaps ends every successful read and is also public on its own.
 * writeMaps builds the text by hand in the layout the header shows.
 */
#include "maps/maps_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

#include <nlohmann/json.hpp>

#include "generator/file_bytes.h"
#include "generator/generator_name.h"
#include "generator/shortest_number.h"

namespace trevanos {

namespace {

using Json = nlohmann::json;

// Compared whole against the «formato» field; writeMaps spells the same text out in its own
// literal.
constexpr std::string_view kFormat = "trevanos-mapas";
// A map set needs four levels of brackets; unknown fields get a few more.
constexpr int kMaxNesting = 9;
// Hand-written chances add up to 1 within this, and are then scaled to 1.
constexpr double kSumTolerance = 0.01;

// Wordings are translated in the generator's context: refusals of both
// files share their sentences.
MapsRead failure(MapsFileError e, const char* text, std::vector<std::string> args = {})
{
    // The wording keeps the text and its arguments apart so a translating layer can redo it, while
    // message is the same sentence already filled in. The set stays empty on every refusal.
    Wording why{text, std::move(args)};
    std::string message = why.spanish();
    return {std::nullopt, e, std::move(message), std::move(why)};
}

// Every syntax refusal, whether from the depth scan or from the SAX parse, goes through here with
// a 1-based line number.
MapsRead notJson(int line)
{
    return failure(MapsFileError::NotJson,
                   QT_TRANSLATE_NOOP("Generador", "El archivo no es JSON válido (línea %1): un conjunto de mapas de "
                                                  "trevanos es un objeto JSON entre llaves."),
                   {std::to_string(line)});
}

// Returns null both when the value is not an object and when the key is absent. Callers can
// therefore pass the result straight to readPair or readColour and get one refusal for either
// case.
const Json* member(const Json& object, const char* key)
{
    if (!object.is_object())
        return nullptr;
    const auto at = object.find(key);
    return at == object.end() ? nullptr : &*at;
}

// The ignore handler drops invalid UTF-8 bytes and the replace handler puts U+FFFD in their place.
// The two dumps therefore match only when every byte sequence is valid.
bool validUtf8(std::string_view text)
{
    const Json s = std::string(text);
    return s.dump(-1, ' ', false, Json::error_handler_t::ignore) ==
           s.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Scans the raw text for brackets outside strings and returns the 1-based line where depth first
// exceeds kMaxNesting, or 0 if it never does. Too-deep input is thus refused before any parser
// sees it. Inside a string a backslash skips the next character, so an escaped quote does not end
// it. Example: ten '[' on the first line return 1 at the tenth.
int tooDeep(std::string_view text)
{
    int depth = 0;
    int line = 1;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n')
            ++line;
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if ((c == '[' || c == '{') && ++depth > kMaxNesting) {
            return line;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return 0;
}

// A key given twice in one object (nlohmann's tree keeps the last), and
// where parsing stopped.
class Checker : public nlohmann::json_sax<Json> {
public:
    // The first key met twice within one object, cut to 40 bytes plus an ellipsis for the message;
    // it stays empty when there is none.
    std::string repeatedKey;
    // The byte position that nlohmann passes to parse_error; it stays 0 when the parse succeeds.
    std::size_t failedAt = 0;

    // Values need no check here: only keys and object boundaries matter.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override
    {
        // Each object gets its own key set, so the same key in sibling or nested objects does not
        // count as a repeat.
        keys_.emplace_back();
        return true;
    }
    bool start_array(std::size_t) override { return true; }
    bool end_object() override
    {
        keys_.pop_back();
        return true;
    }
    bool end_array() override { return true; }
    bool key(string_t& k) override
    {
        // insert reports false for a key already in the innermost object. Only the first such key
        // is kept, and parsing goes on.
        if (!keys_.back().insert(k).second && repeatedKey.empty())
            repeatedKey = k.size() > 40 ? k.substr(0, 40) + "…" : k;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override
    {
        failedAt = position;
        // Returning false stops the SAX parse, so sax_parse returns false and readMaps reports the
        // line.
        return false;
    }

private:
    // One set of seen keys for each object still open, innermost last.
    std::vector<std::set<std::string>> keys_;
};

bool readPair(const Json* v, Vec2& out)
{
    // Accepts only an array of exactly two numbers. A null pointer from member fails the same way,
    // and out is left untouched on failure.
    if (!v || !v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
        return false;
    out = {(*v)[0].get<double>(), (*v)[1].get<double>()};
    return true;
}

std::optional<Rgb> readColour(const Json* v)
{
    if (!v || !v->is_string())
        return std::nullopt;
    const auto& text = v->get_ref<const std::string&>();
    // Only '#' followed by six hex digits is accepted. The value is then split into bytes by
    // shifts: '#2e7d32' gives 0x2e7d32, so r 0x2e, g 0x7d and b 0x32.
    if (text.size() != 7 || text[0] != '#' ||
        !std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    const unsigned long value = std::stoul(text.substr(1), nullptr, 16);
    return Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value)};
}

// Zero is written as "0"; negative zero takes this branch too, since -0 == 0.
std::string numberText(double v) { return v == 0 ? "0" : shortestNumber(v); }

std::string pairText(Vec2 v)
{
    std::string out = "[";
    out += numberText(v.x);
    out += ", ";
    out += numberText(v.y);
    out += "]";
    return out;
}

// The checks run in a fixed order and the first failure wins: object, «formato», «version»,
// presence of «mapas», optional «nombre», then the list and each map in turn.
MapsRead fromJson(const Json& root)
{
    const char* notOurs = QT_TRANSLATE_NOOP("Generador", "El archivo no es un conjunto de mapas de trevanos: falta "
                                                         "el campo «%1».");
    if (!root.is_object())
        return failure(MapsFileError::Format,
                       QT_TRANSLATE_NOOP("Generador", "El archivo no es un conjunto de mapas de trevanos: debe ser un "
                                                      "objeto JSON entre llaves."));
    const Json* format = member(root, "formato");
    if (!format)
        return failure(MapsFileError::Format, notOurs, {"formato"});
    if (!format->is_string() || format->get_ref<const std::string&>() != kFormat)
        return failure(MapsFileError::Format,
                       QT_TRANSLATE_NOOP("Generador", "El archivo no es un conjunto de mapas de trevanos: el campo "
                                                      "«formato» debe ser «trevanos-mapas»."));
    const Json* version = member(root, "version");
    if (!version)
        return failure(MapsFileError::Version, notOurs, {"version"});
    // The version is compared as a double, so 1.0 is accepted as well as 1.
    if (!version->is_number() || version->get<double>() != 1)
        return failure(MapsFileError::Version,
                       QT_TRANSLATE_NOOP("Generador", "El conjunto de mapas es de otra versión del formato: este "
                                                      "programa lee la versión 1."));
    const Json* maps = member(root, "mapas");
    if (!maps)
        return failure(MapsFileError::Field, notOurs, {"mapas"});

    MapSet set;
    // «nombre» is optional and is checked before the type of «mapas», so a bad name is reported
    // first.
    if (const Json* nameField = member(root, "nombre")) {
        if (!nameField->is_string() || !fitsAsName(nameField->get_ref<const std::string&>()))
            return failure(MapsFileError::Field,
                           QT_TRANSLATE_NOOP("Generador", "El campo «nombre» debe ser un texto de una línea y como "
                                                          "mucho 100 letras."));
        set.name = nameField->get<std::string>();
    }
    if (!maps->is_array() || maps->empty())
        return failure(MapsFileError::Maps,
                       QT_TRANSLATE_NOOP("Generador", "El campo «mapas» debe ser una lista de 1 a 16 mapas."));
    if (maps->size() > static_cast<std::size_t>(kMaxMaps))
        return failure(MapsFileError::Maps,
                       QT_TRANSLATE_NOOP("Generador", "El conjunto tiene %1 mapas: caben como mucho 16."),
                       {std::to_string(maps->size())});
    // Count the maps that carry each optional field, for the all-or-none checks once every map has
    // been read.
    std::size_t withChance = 0;
    std::size_t withColour = 0;
    for (std::size_t i = 0; i < maps->size(); ++i) {
        const Json& m = (*maps)[i];
        // The map's 1-based position, used in every message about it.
        const std::vector<std::string> which{std::to_string(i + 1)};
        AffineMap map;
        if (!readPair(member(m, "origen"), map.origin) || !readPair(member(m, "lado1"), map.edgeX) ||
            !readPair(member(m, "lado2"), map.edgeY))
            return failure(MapsFileError::Maps,
                           QT_TRANSLATE_NOOP("Generador", "El mapa %1 debe ser un objeto con «origen», «lado1» y "
                                                          "«lado2», cada uno una pareja de números [x, y]."),
                           which);
        set.maps.push_back(map);
        if (const Json* p = member(m, "probabilidad")) {
            ++withChance;
            if (!p->is_number())
                return failure(MapsFileError::Probability,
                               QT_TRANSLATE_NOOP("Generador", "La «probabilidad» del mapa %1 debe ser un número de 0 "
                                                              "a 1."),
                               which);
            // Weights and colours are appended only for maps that have them. The all-or-none
            // checks below are what keep their indexes in step with the maps.
            set.weights.push_back(p->get<double>());
        }
        if (const Json* c = member(m, "color")) {
            ++withColour;
            const std::optional<Rgb> colour = readColour(c);
            if (!colour)
                return failure(MapsFileError::Colour,
                               QT_TRANSLATE_NOOP("Generador", "El «color» del mapa %1 debe escribirse «#rrggbb», "
                                                              "como «#2e7d32»."),
                               which);
            set.colours.push_back(*colour);
        }
    }
    // Example: if two of three maps carry «probabilidad», the read fails here with 2 and 3 in the
    // message.
    if (withChance != 0 && withChance != set.maps.size())
        return failure(MapsFileError::Probability,
                       QT_TRANSLATE_NOOP("Generador", "Llevan «probabilidad» %1 de los %2 mapas: la llevan todos o "
                                                      "ninguno."),
                       {std::to_string(withChance), std::to_string(set.maps.size())});
    if (withColour != 0 && withColour != set.maps.size())
        return failure(MapsFileError::Colour,
                       QT_TRANSLATE_NOOP("Generador", "Llevan «color» %1 de los %2 mapas: lo llevan todos o "
                                                      "ninguno."),
                       {std::to_string(withColour), std::to_string(set.maps.size())});
    // Ranges, stretch and the sum of chances are left to checkMaps, which the editor shares.
    return checkMaps(std::move(set));
}

}  // namespace

// Validates a set however it was built. The steps, in order: the map count, every coordinate
// finite and within kMaxMapCoordinate, stretch within kMaxStretch, then chances and colours. Empty
// weights or colours mean the field is absent and are accepted.
MapsRead checkMaps(MapSet set)
{
    if (set.maps.empty() || set.maps.size() > static_cast<std::size_t>(kMaxMaps))
        return failure(MapsFileError::Maps,
                       QT_TRANSLATE_NOOP("Generador", "El conjunto tiene %1 mapas: caben de 1 a 16."),
                       {std::to_string(set.maps.size())});
    for (std::size_t i = 0; i < set.maps.size(); ++i) {
        const AffineMap& m = set.maps[i];
        const std::vector<std::string> which{std::to_string(i + 1)};
        for (const double v : {m.origin.x, m.origin.y, m.edgeX.x, m.edgeX.y, m.edgeY.x, m.edgeY.y})
            if (!std::isfinite(v) || std::fabs(v) > kMaxMapCoordinate)
                return failure(MapsFileError::Coordinate,
                               QT_TRANSLATE_NOOP("Generador", "El mapa %1 está demasiado lejos: cada coordenada va "
                                                              "de -16 a 16."),
                               which);
        // Written as a negated <= so that a NaN stretch is refused as well.
        if (!(m.stretch() <= kMaxStretch))
            return failure(MapsFileError::Stretch,
                           QT_TRANSLATE_NOOP("Generador", "El mapa %1 no encoge lo bastante y los puntos se irían "
                                                          "lejos: ningún segmento puede quedar más largo que 0,99 "
                                                          "veces lo que medía."),
                           which);
    }
    if (!set.weights.empty()) {
        double sum = 0;
        for (std::size_t i = 0; i < set.weights.size(); ++i) {
            const double p = set.weights[i];
            if (!std::isfinite(p) || p < 0 || p > 1)
                return failure(MapsFileError::Probability,
                               QT_TRANSLATE_NOOP("Generador", "La «probabilidad» del mapa %1 debe ser un número de 0 "
                                                              "a 1."),
                               {std::to_string(i + 1)});
            sum += p;
        }
        // Example: chances 0.3, 0.3, 0.395 sum to 0.995, within kSumTolerance of 1, and pass; 0.3,
        // 0.3, 0.3 sum to 0.9 and fail. A weight count that differs from the map count also fails
        // here.
        if (set.weights.size() != set.maps.size() || std::fabs(sum - 1) > kSumTolerance)
            return failure(MapsFileError::Probability,
                           QT_TRANSLATE_NOOP("Generador", "Las probabilidades de los mapas no suman 1: entre todas "
                                                          "deben sumar 1."));
    }
    if (!set.colours.empty() && set.colours.size() != set.maps.size())
        return failure(MapsFileError::Colour,
                       QT_TRANSLATE_NOOP("Generador", "Llevan «color» %1 de los %2 mapas: lo llevan todos o "
                                                      "ninguno."),
                       {std::to_string(set.colours.size()), std::to_string(set.maps.size())});
    // Success: no error, an empty message and wording, and the set moved into the result.
    return {std::move(set), MapsFileError::None, {}, {}};
}

// The cheap byte checks come before any parse: size, emptiness, UTF-8, then bracket depth.
MapsRead readMaps(std::string_view bytes)
{
    // The limit applies to the raw bytes, before the prefix below is dropped.
    if (bytes.size() > kMaxMapsFile)
        return failure(MapsFileError::Size,
                       QT_TRANSLATE_NOOP("Generador", "El archivo ocupa más de 64 KB: un conjunto de mapas de "
                                                      "trevanos cabe en mucho menos."));
    // Three leading bytes are dropped, so the later checks and the parser see only the text after
    // them.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    // Whitespace-only text counts as empty, which is a different refusal from broken JSON.
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return failure(MapsFileError::Empty,
                       QT_TRANSLATE_NOOP("Generador", "El archivo está vacío: un conjunto de mapas de trevanos es un "
                                                      "texto JSON con «formato», «version» y «mapas»."));
    if (!validUtf8(bytes))
        return failure(MapsFileError::Text,
                       QT_TRANSLATE_NOOP("Generador", "El archivo no es texto UTF-8: un conjunto de mapas de "
                                                      "trevanos es un texto JSON."));
    if (const int line = tooDeep(bytes))
        return notJson(line);
    Checker checker;
    // The SAX pass catches repeated keys, which the tree parse below would merge by keeping the
    // last.
    const bool parsed = Json::sax_parse(bytes, &checker);
    // A repeated key is reported even when the parse failed further on, since the checker records
    // keys as it goes.
    if (!checker.repeatedKey.empty())
        return failure(MapsFileError::Field,
                       QT_TRANSLATE_NOOP("Generador", "El campo «%1» aparece dos veces: cada campo va una sola vez."),
                       {checker.repeatedKey});
    if (!parsed) {
        // One is subtracted from failedAt and the result is clamped to the text length. The
        // newlines before that offset, plus 1, give the line reported.
        const std::size_t at = std::min(bytes.size(), checker.failedAt > 0 ? checker.failedAt - 1 : 0);
        return notJson(1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n')));
    }
    // This text already passed the SAX parse. With exceptions off, a failure would yield a
    // discarded value, which fromJson refuses as not an object.
    return fromJson(Json::parse(bytes, nullptr, false));
}

// Builds the text by hand: a fixed header, «nombre» only when it is non-empty, then one map per
// line. Each map line gets «probabilidad» and «color» only for indexes that the weights and
// colours reach. Nothing is validated here.
std::string writeMaps(const MapSet& set)
{
    std::string out = "{\n  \"formato\": \"trevanos-mapas\",\n  \"version\": 1,\n";
    if (!set.name.empty())
        out += "  \"nombre\": " + Json(set.name).dump(-1, ' ', false, Json::error_handler_t::replace) + ",\n";
    out += "  \"mapas\": [";
    for (std::size_t i = 0; i < set.maps.size(); ++i) {
        const AffineMap& m = set.maps[i];
        out += std::string(i ? ",\n    " : "\n    ") + "{\"origen\": " + pairText(m.origin) +
               ", \"lado1\": " + pairText(m.edgeX) + ", \"lado2\": " + pairText(m.edgeY);
        if (i < set.weights.size())
            out += ", \"probabilidad\": " + numberText(set.weights[i]);
        if (i < set.colours.size()) {
            // Eight bytes: '#', six hex digits and the terminator.
            char colour[8];
            std::snprintf(colour, sizeof colour, "#%02x%02x%02x", set.colours[i].r, set.colours[i].g, set.colours[i].b);
            out += std::string(", \"color\": \"") + colour + "\"";
        }
        out += "}";
    }
    out += "\n  ]\n}\n";
    return out;
}

// Only the unopened and not-a-file outcomes become errors here. Every other outcome hands
// file.bytes to readMaps, where size and content are checked.
MapsRead openMapsFile(const std::string& path)
{
    const auto unopened = [&](int error) {
        return failure(MapsFileError::Unopened, QT_TRANSLATE_NOOP("Generador", "No se pudo abrir «%1»: %2."),
                       {path, std::strerror(error)});
    };
    const auto notAFile = [&] {
        return failure(MapsFileError::NotAFile,
                       QT_TRANSLATE_NOOP("Generador", "No se pudo abrir «%1»: no es un archivo sino una carpeta, una "
                                                      "tubería o un dispositivo; elige un archivo .json."),
                       {path});
    };
    const FileBytes file = readRegularFile(path, kMaxMapsFile);
    if (file.failure == FileBytes::Failure::Unopened)
        return unopened(file.error);
    if (file.failure == FileBytes::Failure::NotAFile)
        return notAFile();
    return readMaps(file.bytes);
}

}  // namespace trevanos
