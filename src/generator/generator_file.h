#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "generator/generator.h"
#include "generator/wording.h"

namespace trevanos {

// The program's own file for a generator: a small UTF-8 JSON object,
//   {"formato": "trevanos-generador", "version": 1, "nombre": "…",
//    "iniciador": "segmento|triangulo|cuadrado",
//    "reticula": {"tipo": "cuadrada|triangular|libre", "divisiones": n},
//    "puntos": [[x, y], …], "marcas": ["sustituir|mantener|reflejar", …]}
// with only the inner points: the ends (0,0) and (1,0) are the same in every
// generator, so a file cannot contradict them. Fields it does not know are
// skipped, so a later version may add some.
enum class FileError {
    Ninguno,
    Tamano,      // over kMaxGeneratorFile bytes
    Vacio,
    Texto,       // not UTF-8
    NoJson,
    Formato,     // not a generator, or another program's file
    Version,
    Campo,       // a field missing, repeated or of the wrong kind
    Iniciador,
    Reticula,
    Puntos,      // too many, or not pairs of numbers
    Coordenada,  // out of range, or too small to tell from 0
    Segmento,    // a segment of length 0
    Marcas,
};

inline constexpr std::size_t kMaxGeneratorFile = std::size_t{64} * 1024;
inline constexpr double kMaxCoordinate = 16;
inline constexpr double kMinLength = 1e-6;

struct GeneratorRead {
    std::optional<Generator> generator;
    FileError error = FileError::Ninguno;
    std::string message;  // one Spanish line: what is wrong and what is allowed
    Wording why;          // the same line, for the layer that translates it
};

GeneratorRead readGenerator(std::string_view bytes);
std::string writeGenerator(const Generator& g);

// The checks a file's contents pass after parsing, for the editor to run on
// what a pupil draws: the same error and line as reading would give.
GeneratorRead checkGenerator(Generator g);

}  // namespace trevanos
