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

QByteArray pngBytes(const QImage& image);

// An SVG document whose units are twips, 1440 to the inch, so the picture keeps
// the canvas's size on paper; draw paints it through a QPainter surface.
QByteArray svgInTwips(QSize twips, const QString& title, Rgb background, Rgb foreColor,
                      const std::function<void(PainterSurface&)>& draw);

struct WriteResult {
    bool written = false;
    QFileDevice::FileError error = QFileDevice::NoError;
    QString reason;  // the system's words when not written
};

// Writes to a temporary file beside the target and renames it into place only
// when every byte is there, so a failure leaves no partial file behind.
WriteResult writeWhole(const QByteArray& bytes, const QString& path);

}  // namespace trevanos
