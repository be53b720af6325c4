/*
 * Exports a pupil's generator as an animated GIF of its levels, and reads and writes the
 * generator's own file. Each failure becomes one sentence in the spoken language, not an
 * exception. The GIF's frames come from fractalImage with the level before shown, so they match
 * the window.
 */
#include "export/generator_export.h"

#include <QCoreApplication>
#include <QFile>
#include <optional>
#include <stdexcept>

#include "export/figure_export.h"
#include "export/generator_words.h"
#include "export/save_file.h"
#include "fractal/generator_fractal.h"
#include "generator/generator_file.h"
#include "picture/gif_file.h"

namespace trevanos {

QByteArray generatorGif(const Generator& g, int nivel, double scale)
{
    const GeneratorFractal fractal(g);
    // The GIF takes its size from the first frame; when nivel is below 1 no frame is made and the
    // result is an empty byte array.
    std::optional<GifAnimation> gif;
    for (int n = 1; n <= nivel; ++n) {
        const QImage image = fractalImage(fractal, n, scale, true);
        if (!gif)
            gif.emplace(image.width(), image.height());
        // The last level waits 300 and the others 100; a frame that addFrame refuses ends the
        // animation with an exception.
        if (!gif->addFrame(image, n == nivel ? 300 : 100))
            throw std::runtime_error("more colours than a GIF holds");
    }
    return gif ? gif->bytes() : QByteArray();
}

QString saveGeneratorAnimation(const Generator& g, int nivel, const QString& path)
{
    try {
        // Whatever generatorGif throws is caught below and reported with the same "cannot save"
        // sentence as other failures.
        return saveFile(generatorGif(g, nivel), path, SavedFile::Animation);
    } catch (const std::exception& e) {
        return cannotSave(SavedFile::Animation, path,
                          QCoreApplication::translate("Guardar", "no se pudo preparar el archivo (%1)")
                              .arg(QString::fromUtf8(e.what())));
    }
}

GeneratorOpened openGenerator(const QString& path)
{
    GeneratorRead read = openGeneratorFile(QFile::encodeName(path).toStdString());
    if (read.generator)
        return {read.generator, {}};
    // For a file that could not be opened or is not a file, the wording's first argument becomes
    // the path as it is shown to the user.
    if (read.error == FileError::Unopened || read.error == FileError::NotAFile)
        read.why.args.front() = shownPath(path).toStdString();
    return {std::nullopt, generatorWords(read.why)};
}

QString saveGenerator(const Generator& g, const QString& path)
{
    const QString why = writeFile(QByteArray::fromStdString(writeGenerator(g)), path);
    return why.isEmpty() ? QString()
                         : QCoreApplication::translate("Generador", "No se pudo guardar el generador en «%1»: %2.")
                               .arg(shownPath(path), why);
}

}  // namespace trevanos
