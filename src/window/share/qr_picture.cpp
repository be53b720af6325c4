/*
 * Paints a QR code as black squares on a white square that includes the quiet zone, and wraps that
 * painting in an image of exactly the code's size.
 */
#include "window/share/qr_picture.h"

#include <QPainter>

namespace trevanos {

void paintCode(QPainter& painter, const QrCode& code, QPoint at, int module)
{
    // The side covers the quiet zone on both edges, so the white square is modulesWithQuietZone()
    // modules wide.
    const int side = code.modulesWithQuietZone() * module;
    painter.save();
    // Antialiasing is off so that neighbouring modules meet edge to edge, with no grey seams.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(at, QSize(side, side)), Qt::white);
    // The first module sits kQuietZone modules right of and below `at`, leaving the quiet zone
    // white.
    const QPoint first = at + QPoint(QrCode::kQuietZone * module, QrCode::kQuietZone * module);
    for (int y = 0; y < code.size; ++y)
        for (int x = 0; x < code.size; ++x)
            if (code.at(x, y))
                painter.fillRect(QRect(first + QPoint(x * module, y * module), QSize(module, module)), Qt::black);
    painter.restore();
}

QImage codeImage(const QrCode& code, int module)
{
    const int side = code.modulesWithQuietZone() * module;
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    // The white fill covers the whole image, so none of its initial pixels show.
    paintCode(painter, code, {0, 0}, module);
    return image;
}

}  // namespace trevanos
