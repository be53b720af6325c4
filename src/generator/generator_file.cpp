#include "generator/generator_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "generator/tiny_json.h"

namespace trevanos {

namespace {

constexpr std::string_view kFormato = "trevanos-generador";
constexpr int kVersion = 1;
constexpr std::size_t kMaxName = 100;

constexpr std::array<std::string_view, 3> kInitiators = {"segmento", "triangulo", "cuadrado"};
constexpr std::array<std::string_view, 3> kLattices = {"cuadrada", "triangular", "libre"};
constexpr std::array<std::string_view, 3> kMarks = {"sustituir", "mantener", "reflejar"};

GeneratorRead failure(FileError e, const char* text, std::vector<std::string> args = {})
{
    Wording why{text, std::move(args)};
    std::string message = why.spanish();
    return {std::nullopt, e, std::move(message), std::move(why)};
}

template <std::size_t N>
int indexOf(const std::array<std::string_view, N>& names, const Json* v)
{
    if (!v || v->type != Json::Type::String)
        return -1;
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == v->text)
            return static_cast<int>(i);
    return -1;
}

std::size_t letters(std::string_view utf8)
{
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string numberText(double v)
{
    if (v == 0)
        return "0";
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return {buffer, end};
}

bool wholeNumber(const Json* v, double lo, double hi)
{
    return v && v->type == Json::Type::Number && std::isfinite(v->number) && v->number == std::floor(v->number) &&
           v->number >= lo && v->number <= hi;
}

// The file's fields into a generator: what is there and of the right kind.
GeneratorRead fromJson(const Json& root)
{
    if (root.type != Json::Type::Object)
        return failure(FileError::Formato,
            QT_TRANSLATE_NOOP("Generador", "El archivo no es un generador de trevanos: debe ser un objeto JSON entre "
                                           "llaves."));
    const Json* formato = root.member("formato");
    if (!formato)
        return failure(FileError::Formato,
            QT_TRANSLATE_NOOP("Generador", "El archivo no es un generador de trevanos: falta el campo «formato»."));
    if (formato->type != Json::Type::String || formato->text != kFormato)
        return failure(FileError::Formato,
            QT_TRANSLATE_NOOP("Generador", "El archivo no es un generador de trevanos: el campo «formato» debe ser "
                                           "«trevanos-generador»."));
    const Json* version = root.member("version");
    if (!version)
        return failure(FileError::Version,
            QT_TRANSLATE_NOOP("Generador", "El archivo no es un generador de trevanos: falta el campo «version»."));
    if (!wholeNumber(version, kVersion, kVersion))
        return failure(FileError::Version,
                       QT_TRANSLATE_NOOP("Generador",
                                         "El generador es de otra versión del formato: este programa lee la versión 1."));
    for (const char* field : {"iniciador", "puntos", "marcas"})
        if (!root.member(field))
            return failure(FileError::Campo,
                QT_TRANSLATE_NOOP("Generador", "El archivo no es un generador de trevanos: falta el campo «%1»."), {field});

    Generator g;
    if (const Json* nombre = root.member("nombre")) {
        if (nombre->type != Json::Type::String || letters(nombre->text) > kMaxName ||
            std::any_of(nombre->text.begin(), nombre->text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
            return failure(FileError::Campo,
                QT_TRANSLATE_NOOP("Generador", "El campo «nombre» debe ser un texto de una línea y como mucho 100 "
                                               "letras."));
        g.nombre = nombre->text;
    }
    const int iniciador = indexOf(kInitiators, root.member("iniciador"));
    if (iniciador < 0)
        return failure(FileError::Iniciador,
            QT_TRANSLATE_NOOP("Generador", "El campo «iniciador» debe ser «segmento», «triangulo» o «cuadrado»."));
    g.iniciador = static_cast<Initiator>(iniciador);

    if (const Json* reticula = root.member("reticula")) {
        const int tipo = reticula->type == Json::Type::Object ? indexOf(kLattices, reticula->member("tipo")) : -1;
        const Json* divisiones = reticula->type == Json::Type::Object ? reticula->member("divisiones") : nullptr;
        if (tipo < 0 || !wholeNumber(divisiones, 1, kMaxDivisions))
            return failure(FileError::Reticula,
                           QT_TRANSLATE_NOOP("Generador", "El campo «reticula» debe tener «tipo» («cuadrada», "
                                                          "«triangular» o «libre») y «divisiones» (un entero de 1 a 64)."));
        g.reticula = {static_cast<LatticeKind>(tipo), static_cast<int>(divisiones->number)};
    }

    const Json& puntos = *root.member("puntos");
    if (puntos.type != Json::Type::Array)
        return failure(FileError::Puntos,
            QT_TRANSLATE_NOOP("Generador", "El campo «puntos» debe ser una lista de puntos [x, y]."));
    if (puntos.items.size() >= static_cast<std::size_t>(kMaxSegments))
        return failure(FileError::Puntos,
            QT_TRANSLATE_NOOP("Generador", "El generador tiene %1 segmentos: caben como mucho 32 (31 puntos "
                                           "interiores)."),
                           {std::to_string(puntos.items.size() + 1)});
    for (const Json& p : puntos.items) {
        const bool pair = p.type == Json::Type::Array && p.items.size() == 2 &&
                          p.items[0].type == Json::Type::Number && p.items[1].type == Json::Type::Number;
        if (!pair)
            return failure(FileError::Puntos,
                QT_TRANSLATE_NOOP("Generador", "Cada punto de «puntos» debe ser una pareja de números [x, y]."));
        g.interiores.push_back({p.items[0].number, p.items[1].number});
    }

    const Json& marcas = *root.member("marcas");
    if (marcas.type != Json::Type::Array)
        return failure(FileError::Marcas,
            QT_TRANSLATE_NOOP("Generador", "El campo «marcas» debe ser una lista de «sustituir», «mantener» o "
                                           "«reflejar»."));
    for (const Json& m : marcas.items) {
        const int mark = indexOf(kMarks, &m);
        if (mark < 0)
            return failure(FileError::Marcas,
                QT_TRANSLATE_NOOP("Generador", "Cada marca debe ser «sustituir», «mantener» o «reflejar»."));
        g.marcas.push_back(static_cast<Mark>(mark));
    }
    return checkGenerator(std::move(g));
}

}  // namespace

GeneratorRead checkGenerator(Generator g)
{
    const int n = g.segments();
    if (n > kMaxSegments)
        return failure(FileError::Puntos,
            QT_TRANSLATE_NOOP("Generador", "El generador tiene %1 segmentos: caben como mucho 32 (31 puntos "
                                           "interiores)."),
                       {std::to_string(n)});
    if (g.reticula.divisiones < 1 || g.reticula.divisiones > kMaxDivisions)
        return failure(FileError::Reticula,
            QT_TRANSLATE_NOOP("Generador", "La retícula debe tener de 1 a 64 divisiones."));
    for (std::size_t i = 0; i < g.interiores.size(); ++i) {
        for (const double v : {g.interiores[i].x, g.interiores[i].y}) {
            const std::vector<std::string> which{std::to_string(i + 1)};
            if (!std::isfinite(v) || std::fabs(v) > kMaxCoordinate)
                return failure(FileError::Coordenada,
                    QT_TRANSLATE_NOOP("Generador", "El punto %1 del generador está demasiado lejos: cada coordenada "
                                                   "va de -16 a 16."), which);
            if (v != 0 && std::fabs(v) < kMinLength)
                return failure(FileError::Coordenada,
                               QT_TRANSLATE_NOOP("Generador", "El punto %1 del generador tiene una coordenada "
                                                              "demasiado "
                                                              "pequeña: o es 0, o mide al menos 0,000001."),
                               which);
        }
    }
    const std::vector<Point> all = g.points();
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        if (std::hypot(all[i + 1].x - all[i].x, all[i + 1].y - all[i].y) < kMinLength)
            return failure(FileError::Segmento,
                QT_TRANSLATE_NOOP("Generador", "El segmento %1 del generador mide 0: dos puntos seguidos no pueden "
                                               "coincidir."),
                           {std::to_string(i + 1)});
    }
    if (g.marcas.size() != static_cast<std::size_t>(n))
        return failure(FileError::Marcas,
            QT_TRANSLATE_NOOP("Generador", "Hay %1 marcas para %2 segmentos: cada segmento lleva una marca."),
                       {std::to_string(g.marcas.size()), std::to_string(n)});
    return {std::move(g), FileError::Ninguno, {}};
}

GeneratorRead readGenerator(std::string_view bytes)
{
    if (bytes.size() > kMaxGeneratorFile)
        return failure(FileError::Tamano,
            QT_TRANSLATE_NOOP("Generador", "El archivo ocupa más de 64 KB: un generador de trevanos cabe en mucho "
                                           "menos."));
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return failure(FileError::Vacio,
            QT_TRANSLATE_NOOP("Generador", "El archivo está vacío: un generador de trevanos es un texto JSON con "
                                                                     "«formato», «iniciador», «puntos» y «marcas»."));
    if (!validUtf8(bytes))
        return failure(FileError::Texto,
            QT_TRANSLATE_NOOP("Generador", "El archivo no es texto UTF-8: un generador de trevanos es un texto JSON."));
    const JsonParse parsed = parseJson(bytes);
    if (!parsed.repeatedKey.empty() && validUtf8(parsed.repeatedKey) &&
        parsed.repeatedKey.find_first_of("\n\r") == std::string::npos && parsed.repeatedKey.size() <= 20)
        return failure(FileError::Campo,
            QT_TRANSLATE_NOOP("Generador", "El campo «%1» aparece dos veces: cada campo va una sola vez."),
                       {parsed.repeatedKey});
    if (!parsed.ok)
        return failure(FileError::NoJson,
            QT_TRANSLATE_NOOP("Generador", "El archivo no es JSON válido (línea %1): un generador de trevanos es un "
                                                                "objeto JSON entre llaves."),
                       {std::to_string(parsed.line)});
    return fromJson(parsed.value);
}

std::string writeGenerator(const Generator& g)
{
    std::string out = "{\n";
    out += "  \"formato\": \"trevanos-generador\",\n";
    out += "  \"version\": 1,\n";
    if (!g.nombre.empty())
        out += "  \"nombre\": " + jsonString(g.nombre) + ",\n";
    out += "  \"iniciador\": \"" + std::string(kInitiators[static_cast<std::size_t>(g.iniciador)]) + "\",\n";
    out += "  \"reticula\": {\"tipo\": \"" + std::string(kLattices[static_cast<std::size_t>(g.reticula.tipo)]) +
           "\", \"divisiones\": " + std::to_string(g.reticula.divisiones) + "},\n";
    out += "  \"puntos\": [";
    for (std::size_t i = 0; i < g.interiores.size(); ++i)
        out += std::string(i ? ",\n    " : "\n    ") + "[" + numberText(g.interiores[i].x) + ", " +
               numberText(g.interiores[i].y) + "]";
    out += g.interiores.empty() ? "],\n" : "\n  ],\n";
    out += "  \"marcas\": [";
    for (std::size_t i = 0; i < g.marcas.size(); ++i)
        out += std::string(i ? ", " : "") + "\"" + std::string(kMarks[static_cast<std::size_t>(g.marcas[i])]) + "\"";
    out += "]\n}\n";
    return out;
}

}  // namespace trevanos
