/*
 * Checks and writes the render tool's output files. outputProblem takes a quick look at the target
 * before any work starts. savePng and saveBytes hand whole byte arrays to writeWhole. writePicture
 * picks the encoder by the path's ending and turns a failure into exit code 2, with the message on
 * stderr.
 */
#include "output_file.h"

#include <QFileInfo>

#include "console.h"
#include "export/figure_export.h"
#include "picture/picture_file.h"

namespace trevanos {

QString outputProblem(const QString& path)
{
    const QFileInfo target(path);
    // absolutePath turns a bare name such as "a.png" into the current folder, so there is always a
    // folder to inspect.
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return Render::tr("no se puede escribir «%1»: la carpeta «%2» no existe").arg(path, folder.filePath());
    // Checked after the folder, so a missing folder is the first thing reported.
    if (target.isDir())
        return Render::tr("no se puede escribir «%1»: es una carpeta").arg(path);
    if (!folder.isWritable())
        return Render::tr("no se puede escribir «%1»: no se puede escribir en la carpeta «%2»").arg(path, folder.filePath());
    return {};
}

bool savePng(const QImage& image, const QString& path, QString& error)
{
    return saveBytes(pngBytes(image), path, error);
}

bool saveBytes(const QByteArray& bytes, const QString& path, QString& error)
{
    // No picture is ever empty: the encoder failed, and an empty file would pass for one.
    if (bytes.isEmpty()) {
        error = Render::tr("no se puede escribir «%1»: no se ha podido codificar la imagen").arg(path);
        return false;
    }
    // The message reports writeWhole's own reason after the path.
    const WriteResult result = writeWhole(bytes, path);
    if (!result.written)
        error = Render::tr("no se puede escribir «%1»: %2").arg(path, result.reason);
    return result.written;
}

int writePicture(const QString& path, const std::function<QImage()>& png,
                 const std::function<QByteArray()>& svg, const std::function<QByteArray()>& pdf)
{
    QString error;
    bool written = false;
    // An empty optional, an ending that is not known, equals no format and falls through to the
    // error.
    const std::optional<PictureFormat> format = pictureFormatOf(path);
    // Only the chosen callback runs, so the formats that are not asked for are never produced.
    if (format == PictureFormat::Png)
        written = savePng(png(), path, error);
    else if (format == PictureFormat::Svg)
        written = saveBytes(svg(), path, error);
    else if (format == PictureFormat::Pdf && pdf)
        written = saveBytes(pdf(), path, error);
    else
        error = pdf ? Render::tr("no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png, .svg o .pdf").arg(path)
                    : Render::tr("no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png o .svg").arg(path);
    if (written)
        return 0;
    printError(error);
    return 2;
}

}  // namespace trevanos
