#include "window/figure_page.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <algorithm>

#include "picture/painter_surface.h"
#include "window/figure_export.h"
#include "window/figure_names.h"

namespace trevanos {

namespace {

// The figure recorded in twips, one unit to the twip, to be played back at
// whatever size the page gives it. The QPainter surface paints on a device of
// its own from the start, so it cannot share the page's painter directly.
QPicture recordFigure(int figura, Int16 nivel, bool previous)
{
    QPicture picture;
    {
        PainterSurface picture1(picture, QSizeF(kFigureCanvasWidth, kFigureCanvasHeight), 1.0, kGrisLienzo,
                                kRojo);
        drawFigureAsShown(picture1, figura, nivel, previous);
    }
    return picture;
}

}  // namespace

PageLayout pageLayout(const QSizeF& area, double captionHeight)
{
    const double room = std::max(0.0, area.height() - 2 * captionHeight);
    const double scale = std::min(area.width() / kFigureCanvasWidth, room / kFigureCanvasHeight);
    const QSizeF size(kFigureCanvasWidth * scale, kFigureCanvasHeight * scale);
    const QRectF figure(QPointF((area.width() - size.width()) / 2, 0), size);
    const QRectF caption(0, figure.bottom() + captionHeight, area.width(), captionHeight);
    return {figure, caption};
}

QFont pageCaptionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    return font;
}

QString paintFigurePage(QPaintDevice& page, int figura, Int16 nivel, bool previous)
{
    const QPicture figure = recordFigure(figura, nivel, previous);
    QPainter painter;
    if (!painter.begin(&page))
        return QStringLiteral("No se pudo imprimir «%1»: la impresora no acepta el trabajo.")
            .arg(figureAndLevel(figura, nivel));
    const QFont font = pageCaptionFont();
    const QFontMetricsF metrics(font, &page);
    const PageLayout layout = pageLayout(QSizeF(page.width(), page.height()), metrics.height());

    painter.save();
    painter.setClipRect(layout.figure);  // strokes past the canvas's edge are cut, as on screen
    painter.translate(layout.figure.topLeft());
    // A picture plays back enlarged by the page's dots per inch over its own,
    // as if it had been drawn in points on a screen; that is taken out again.
    const double dpiX = double(figure.logicalDpiX()) / page.logicalDpiX();
    const double dpiY = double(figure.logicalDpiY()) / page.logicalDpiY();
    painter.scale(layout.figure.width() / kFigureCanvasWidth * dpiX,
                  layout.figure.height() / kFigureCanvasHeight * dpiY);
    painter.drawPicture(0, 0, figure);
    painter.restore();

    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(layout.caption, Qt::AlignCenter, figureAndLevel(figura, nivel));
    painter.end();
    return {};
}

}  // namespace trevanos
