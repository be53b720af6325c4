#pragma once

#include <functional>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "canvas/surface.h"
#include "generator/generator.h"

namespace trevanos {

// A pupil's figure on the figure canvas and in files, as the built-in figures
// are (figure_export.h): the same canvas, background, pen and pages.

// The redraw of the canvas: cleared, the level before faint where asked, then
// the level, at the one placement every level of the generator shares.
// figureBegins is called before the level's first stroke, as a construction
// needs to tell its backdrop from its strokes.
void drawGeneratorAsShown(Surface& picture1, const Generator& g, int nivel, bool previous = false,
                          const std::function<void()>& figureBegins = {});

QImage generatorImage(const Generator& g, int nivel, double scale = 1.0, bool previous = false);
QByteArray generatorSvg(const Generator& g, int nivel, bool previous = false);
QByteArray generatorPdf(const Generator& g, int nivel, bool previous = false);

// The figure growing: levels 1 to nivel, a second each over the faint level
// before, the last held longer, over and over. Throws std::runtime_error
// when it cannot be made.
QByteArray generatorGif(const Generator& g, int nivel, double scale = 1.0);

// Writes the figure as a PNG, an SVG, a PDF or a GIF by the path's ending, whole or
// not at all; an empty string, or the sentence saying why not.
QString saveGeneratorPicture(const Generator& g, int nivel, const QString& path, bool previous = false);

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
