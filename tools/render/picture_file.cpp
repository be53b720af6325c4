/*
 * Tells a picture's kind from the path's ending and writes a PNG or raw bytes through QSaveFile.
 * QSaveFile writes to a temporary file and only puts it in place on commit.
 */
#include "picture_file.h"

#include <QBuffer>
#include <QSaveFile>

namespace trevanos {

PictureKind pictureKind(const QString& path)
{
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return PictureKind::Png;
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return PictureKind::Svg;
    return PictureKind::Unknown;
}

bool savePng(const QImage& image, const QString& path, QString& error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded in memory first, so a failed encoding never touches the target.
    if (!image.save(&buffer, "PNG")) {
        error = QStringLiteral("cannot encode a PNG for '%1'").arg(path);
        return false;
    }
    return saveBytes(bytes, path, error);
}

bool saveBytes(const QByteArray& bytes, const QString& path, QString& error)
{
    QSaveFile file(path);
    // The short-circuit keeps the order: a failed open skips the write, and a short write skips
    // the commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("cannot write '%1': %2").arg(path, file.errorString());
        // Throws away the temporary file left behind when open or write failed.
        file.cancelWriting();
        return false;
    }
    return true;
}

}  // namespace trevanos
