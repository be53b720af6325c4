#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "generator/generator.h"
#include "generator/generator_numbers.h"
#include "generator/wording.h"

namespace trevanos {

// What the generator's core says, in the language spoken: its sentences are
// Spanish, marked in the context "Generador", with their numbers apart.
QString generatorWords(const Wording& w);
// A sentence of the core without arguments (GeneratorNumbers::noArea, …).
QString generatorSentence(const std::string& spanish);

// "D = log 4 / log 3 ≈ 1,2619", or "D ≈ 1,1673" for several ratios.
QString dimensionSolution(const GeneratorDimension& d);

// "Dimensión de semejanza: 4·(1/3)ᴰ = 1, D = log 4 / log 3 ≈ 1,2619.", or
// why there is none.
QString dimensionLine(const GeneratorDimension& d);

// The generator's name in the language spoken (fractalName): the examples'
// names translated, a pupil's own as written, "Tu fractal" where it has none.
QString generatorName(const Generator& g);

// The name of its file without ".json", by fileStemOr: its name's, or the
// name's of a generator without one.
QString generatorFileStem(const Generator& g);

// The numbers of a level as the editor shows them, a sentence a line: the
// pieces, their lengths, the whole length, the area or why there is none,
// the dimension as its equation and solution, and any overlap.
QStringList generatorLevelLines(const Generator& g, const GeneratorNumbers& numbers, int nivel);

}  // namespace trevanos
