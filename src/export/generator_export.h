#pragma once

#include <QByteArray>
#include <QString>

#include "generator/generator.h"

namespace trevanos {

// A pupil's figure growing, for a file: its pictures are the fractal's
// (figure_export.h), on the same canvas, background, pen and pages as the
// built-in figures'.

// Levels 1 to nivel, a second each over the faint level before, the last
// held longer, over and over. Throws std::runtime_error when it cannot be made.
QByteArray generatorGif(const Generator& g, int nivel, double scale = 1.0);

// Writes that GIF, whole or not at all; an empty string, or the sentence saying why not.
QString saveGeneratorAnimation(const Generator& g, int nivel, const QString& path);

// Reads a generator file: the generator, or the one line saying what is
// wrong with it, in the language spoken.
struct GeneratorOpened {
    std::optional<Generator> generator;
    QString error;
};
GeneratorOpened openGenerator(const QString& path);

// Writes the generator's file; an empty string, or why it could not be.
QString saveGenerator(const Generator& g, const QString& path);

}  // namespace trevanos
