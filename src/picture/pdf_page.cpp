/*
 * Makes a one-page A4 PDF in memory by handing a QPdfWriter, writing into a QBuffer, to the
 * caller's paint function.
 */
#include "picture/pdf_page.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace trevanos {

QPageLayout pdfPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

QString pdfCreator() { return QStringLiteral("Morvela (trevanos)"); }

QByteArray pdfPage(const QString& title, const std::function<bool(QPagedPaintDevice&)>& paint)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(pdfCreator());
        pdf.setPageLayout(pdfPageLayout());
        // A false from paint discards whatever the writer produced.
        if (!paint(pdf))
            return {};
    }
    return bytes;
}

}  // namespace trevanos
