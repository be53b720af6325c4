#include "output_file.h"

#include <QFileInfo>

#include "console.h"
#include "export/figure_export.h"
#include "picture/picture_file.h"

namespace trevanos {

QString outputProblem(const QString& path)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    QString why;
    if (!folder.isDir())
        why = QStringLiteral("the folder '%1' does not exist").arg(folder.filePath());
    else if (target.isDir())
        why = QStringLiteral("it is a folder");
    else if (!folder.isWritable())
        why = QStringLiteral("the folder '%1' cannot be written to").arg(folder.filePath());
    else
        return {};
    return QStringLiteral("cannot write '%1': %2").arg(path, why);
}

bool savePng(const QImage& image, const QString& path, QString& error)
{
    return saveBytes(pngBytes(image), path, error);
}

bool saveBytes(const QByteArray& bytes, const QString& path, QString& error)
{
    // No picture is ever empty: the encoder failed, and an empty file would pass for one.
    if (bytes.isEmpty()) {
        error = QStringLiteral("cannot write '%1': the picture could not be encoded").arg(path);
        return false;
    }
    const WriteResult result = writeWhole(bytes, path);
    if (!result.written)
        error = QStringLiteral("cannot write '%1': %2").arg(path, result.reason);
    return result.written;
}

int writePicture(const QString& path, const std::function<QImage()>& png,
                 const std::function<QByteArray()>& svg, const std::function<QByteArray()>& pdf)
{
    QString error;
    bool written = false;
    const QString allowed = pdf ? QStringLiteral(".png, .svg or .pdf") : QStringLiteral(".png or .svg");
    const std::optional<PictureFormat> format = pictureFormatOf(path);
    if (format == PictureFormat::Png)
        written = savePng(png(), path, error);
    else if (format == PictureFormat::Svg)
        written = saveBytes(svg(), path, error);
    else if (format == PictureFormat::Pdf && pdf)
        written = saveBytes(pdf(), path, error);
    else
        error = QStringLiteral("cannot tell the kind of picture '%1'; allowed: a file name ending in %2")
                    .arg(path, allowed);
    if (written)
        return 0;
    printError(error);
    return 2;
}

}  // namespace trevanos
