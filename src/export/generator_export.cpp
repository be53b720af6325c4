#include "export/generator_export.h"

#include <QCoreApplication>
#include <QFile>
#include <QPagedPaintDevice>
#include <optional>
#include <stdexcept>

#include "animation/faint_surface.h"
#include "canvas/twips.h"
#include "export/figure_export.h"
#include "export/figure_page.h"
#include "export/generator_words.h"
#include "export/save_file.h"
#include "generator/generator_curve.h"
#include "generator/generator_file.h"
#include "picture/gif_file.h"
#include "picture/pdf_page.h"
#include "picture/picture_file.h"
#include "picture/svg_writer.h"
#include "picture/vector_surface.h"
#include "raster/raster_image.h"
#include "raster/raster_surface.h"

namespace trevanos {

void drawGeneratorAsShown(Surface& picture1, const Generator& g, int nivel, bool previous,
                          const std::function<void()>& figureBegins)
{
    picture1.cls();
    const Placement place = placementOf(g);
    if (previous && nivel > 1) {
        FaintSurface faint(picture1);
        drawGenerator(g, nivel - 1, place, faint);
    }
    if (figureBegins)
        figureBegins();
    drawGenerator(g, nivel, place, picture1);
}

QImage generatorImage(const Generator& g, int nivel, double scale, bool previous)
{
    RasterSurface picture1(kFigureCanvasWidth, kFigureCanvasHeight, scale, kGrisLienzo, kRojo);
    drawGeneratorAsShown(picture1, g, nivel, previous);
    return rasterImage(picture1).copy();
}

QByteArray generatorSvg(const Generator& g, int nivel, bool previous)
{
    VectorSurface picture1;
    drawGeneratorAsShown(picture1, g, nivel, previous);
    return svgDocument(picture1.finish(), QSize(kFigureCanvasWidth, kFigureCanvasHeight), generatorAndLevel(g, nivel));
}

QByteArray generatorPdf(const Generator& g, int nivel, bool previous)
{
    VectorSurface picture1;
    drawGeneratorAsShown(picture1, g, nivel, previous);
    const VectorDrawing drawing = picture1.finish();
    const QString caption = generatorAndLevel(g, nivel);
    return pdfPage(caption, [&](QPagedPaintDevice& page) { return paintCanvasPage(page, drawing, caption).isEmpty(); });
}

QByteArray generatorGif(const Generator& g, int nivel, double scale)
{
    std::optional<GifAnimation> gif;
    for (int n = 1; n <= nivel; ++n) {
        const QImage image = generatorImage(g, n, scale, true);
        if (!gif)
            gif.emplace(image.width(), image.height());
        if (!gif->addFrame(image, n == nivel ? 300 : 100))
            throw std::runtime_error("more colours than a GIF holds");
    }
    return gif ? gif->bytes() : QByteArray();
}

QString saveGeneratorPicture(const Generator& g, int nivel, const QString& path, bool previous)
{
    const std::optional<PictureFormat> format = pictureFormatOf(path);
    if (format == PictureFormat::Png)
        return saveFile(pngBytes(generatorImage(g, nivel, 1.0, previous)), path, SavedFile::Picture);
    if (format == PictureFormat::Svg)
        return saveFile(generatorSvg(g, nivel, previous), path, SavedFile::Picture);
    if (format == PictureFormat::Pdf)
        return saveFile(generatorPdf(g, nivel, previous), path, SavedFile::Picture);
    if (path.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive)) {
        try {
            return saveFile(generatorGif(g, nivel), path, SavedFile::Animation);
        } catch (const std::exception& e) {
            return cannotSave(SavedFile::Animation, path,
                              QCoreApplication::translate("Guardar", "no se pudo preparar el archivo (%1)")
                                  .arg(QString::fromUtf8(e.what())));
        }
    }
    return cannotSave(SavedFile::Picture, path,
                      QCoreApplication::translate("Generador", "el nombre debe terminar en .png, .svg, .pdf o .gif"));
}

GeneratorOpened openGenerator(const QString& path)
{
    GeneratorRead read = openGeneratorFile(QFile::encodeName(path).toStdString());
    if (read.generator)
        return {read.generator, {}};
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
