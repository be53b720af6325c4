#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

#include "canvas/rgb.h"

namespace trevanos {

class PainterSurface;

// The image encoded as a PNG; empty when it cannot be encoded (a null image).
QByteArray pngBytes(const QImage& image);

// An SVG document whose units are twips, 1440 to the inch, so the picture keeps
// the canvas's size on paper; draw paints it through a QPainter surface.
QByteArray svgInTwips(QSize twips, const QString& title, Rgb background, Rgb foreColor,
                      const std::function<void(PainterSurface&)>& draw);

struct WriteResult {
    bool written = false;
    QFileDevice::FileError error = QFileDevice::NoError;  // ResourceError: the disk is full
    QString reason;  // the system's words when not written
};

// Writes to a temporary file beside the target and renames it into place only
// when every byte has been written and put on the disk without an error, so a
// failure leaves no partial file behind and a file that was there as it was.
WriteResult writeWhole(const QByteArray& bytes, const QString& path);

}  // namespace trevanos
