/*
 * Lays out and paints one page for a printer or a PDF writer. pageLayout fits the canvas and its
 * caption line into the page's area, and paintFractalPage uses it: the fractal is first drawn into
 * a vector recording, then a painter opens on the device, and the recording is painted into the
 * figure rectangle with the caption centred below. The caption's height is measured on the page
 * device itself, so the layout and the caption share the device's units.
 */
#include "export/figure_page.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "canvas/twips.h"
#include "picture/vector_painter.h"
#include "picture/vector_surface.h"
#include "export/figure_names.h"

namespace trevanos {

PageLayout pageLayout(const QSizeF& area, double unitsPerInch, double captionHeight)
{
    // The caption needs two line heights, one for the gap and one for the line; on a page shorter
    // than that the room is clamped to zero, not made negative.
    const double room = std::max(0.0, area.height() - 2 * captionHeight);
    // A twip is 1/1440 inch, so at 600 dpi this is 600/1440 ≈ 0.417 units per twip; taking the
    // smallest of the three scales means the canvas never exceeds its screen size or the page's
    // width or height.
    const double ownSize = unitsPerInch / 1440;
    const double scale =
        std::min({ownSize, area.width() / kFigureCanvasWidth, room / kFigureCanvasHeight});
    const QSizeF size(kFigureCanvasWidth * scale, kFigureCanvasHeight * scale);
    // Centres the whole block of figure, gap and caption vertically.
    const double top = (area.height() - size.height() - 2 * captionHeight) / 2;
    const QRectF figure(QPointF((area.width() - size.width()) / 2, top), size);
    const QRectF caption(0, figure.bottom() + captionHeight, area.width(), captionHeight);
    return {figure, caption};
}

QFont pageCaptionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    return font;
}

QString paintFractalPage(QPaintDevice& page, const Fractal& fractal, int nivel, bool previous)
{
    VectorSurface picture1;
    fractal.draw(picture1, nivel, previous);
    const VectorDrawing drawing = picture1.finish();
    const QString caption = fractalAndLevel(fractal, nivel);
    QPainter painter;
    if (!painter.begin(&page))
        return QCoreApplication::translate("Imprimir", "No se pudo imprimir «%1»: la impresora no acepta el trabajo.")
            .arg(caption);
    const QFont font = pageCaptionFont();
    const QFontMetricsF metrics(font, &page);
    // logicalDpiY gives the device's units per inch, so the canvas keeps its physical size on any
    // printer.
    const PageLayout layout = pageLayout(QSizeF(page.width(), page.height()), page.logicalDpiY(), metrics.height());
    // Maps the canvas's twip rectangle onto the layout's figure rectangle.
    paintVectorDrawing(painter, drawing, QRectF(0, 0, kFigureCanvasWidth, kFigureCanvasHeight), layout.figure);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(layout.caption, Qt::AlignCenter, caption);
    // A printer takes the job when the painter ends; a PDF file is written then.
    if (!painter.end())
        return QCoreApplication::translate("Imprimir", "No se pudo imprimir «%1»: la impresora no terminó el trabajo.")
            .arg(caption);
    return {};
}

}  // namespace trevanos
