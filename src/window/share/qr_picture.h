#pragma once

#include <QImage>
#include <QRect>

#include "qrcode/qr_code.h"

class QPainter;

namespace trevanos {

// Black modules on white, quiet zone included, `module` pixels each, with the
// square's top left at `at`: a code reads on any backdrop, even black, where
// a light-on-dark code would not reach every phone's reader.
void paintCode(QPainter& painter, const QrCode& code, QPoint at, int module);

// The code alone as a picture, for a dialog.
QImage codeImage(const QrCode& code, int module);

}  // namespace trevanos
