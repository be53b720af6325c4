#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include <QPageLayout>

class QPagedPaintDevice;

namespace trevanos {

// A one-page PDF document on A4 paper standing upright, with margins of 15 mm,
// its title and creator set. paint draws on the device (a QPdfWriter at 1200
// dots per inch, whose width() and height() are the area inside the margins)
// and returns false when it could not; the result is then empty.
//
// Together with paintSurfaceCalls (picture/vector_painter.h), a PDF of any
// drawing:
//
//     const QByteArray pdf = pdfPage(title, [&](QPagedPaintDevice& page) {
//         QPainter painter(&page);
//         paintSurfaceCalls(painter, canvasTwips, QRectF(0, 0, page.width(), page.height() / 2), draw);
//         return true;
//     });
QByteArray pdfPage(const QString& title, const std::function<bool(QPagedPaintDevice&)>& paint);

// A4 upright with margins of 15 mm, the page pdfPage and printing use.
QPageLayout pdfPageLayout();

// Who made it, as the document says.
QString pdfCreator();

}  // namespace trevanos
