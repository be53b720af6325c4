#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace trevanos {

enum class PictureKind { Png, Svg, Unknown };

// By the file name's ending, case-insensitive.
PictureKind pictureKind(const QString& path);

// Both write to a temporary file beside the target and rename it into place
// only when everything was written, so a failure leaves no partial file. On
// failure they return false and set error to one line naming path and reason.
bool savePng(const QImage& image, const QString& path, QString& error);
bool saveBytes(const QByteArray& bytes, const QString& path, QString& error);

}  // namespace trevanos
