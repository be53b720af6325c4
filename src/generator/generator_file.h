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
    None,
    Unopened,    // the system could not open it
    NotAFile,    // a folder, a pipe or a device
    Size,        // over kMaxGeneratorFile bytes
    Empty,
    Text,        // not UTF-8
    NotJson,
    Format,      // not a generator, or another program's file
    Version,
    Field,       // a field missing, repeated or of the wrong kind
    Initiator,
    Lattice,
    Points,      // too many, or not pairs of numbers
    Coordinate,  // out of range, or too small to tell from 0
    Segment,     // a segment of length 0
    Marks,
};

inline constexpr std::size_t kMaxGeneratorFile = std::size_t{64} * 1024;
inline constexpr double kMaxCoordinate = 16;
inline constexpr double kMinLength = 1e-6;
// Brackets inside brackets: a generator needs three, and unknown fields get a
// few more; more would only serve a hostile file.
inline constexpr int kMaxNesting = 9;

struct GeneratorRead {
    std::optional<Generator> generator;
    FileError error = FileError::None;
    std::string message;  // one line in the source language: what is wrong and what is allowed
    Wording why;          // the same line, for the layer that translates it
};

GeneratorRead readGenerator(std::string_view bytes);
std::string writeGenerator(const Generator& g);

// Reads the file at path, as the window, the command line and any other
// front end open one: only a regular file, opened without waiting, so that a
// pipe with no writer or a device is refused in one line rather than waited
// on. The path is the first argument of an Unopened or NotAFile wording, for
// the front end to show as it shows paths.
GeneratorRead openGeneratorFile(const std::string& path);

// The checks a file's contents pass after parsing, for the editor to run on
// what a pupil draws: the same error and line as reading would give.
GeneratorRead checkGenerator(Generator g);

}  // namespace trevanos
