/*
 * Draws and measures Qt-font text on a raster surface's pixel buffer. QtText fixes a resolution
 * from the surface's scale and reads font metrics from a one-pixel image at that resolution. draw
 * paints through a QImage over the buffer at the same resolution, so measured advances match what
 * is drawn.
 */
#include "raster/qt_text.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include "raster/raster_image.h"

namespace trevanos {

namespace {

QFontMetricsF metricsAt(const QFont& font, int dotsPerMeter)
{
    // Font metrics follow the paint device's resolution. A bare image would report its default
    // resolution, so the probe is given the surface's resolution first.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(dotsPerMeter);
    probe.setDotsPerMeterY(dotsPerMeter);
    return QFontMetricsF(font, &probe);
}

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QtText::QtText(const QFont& font, double scale)
    : font_(font), dotsPerMeter_(dotsPerMeterAt(scale)), metrics_(metricsAt(font, dotsPerMeter_))
{
}

void QtText::draw(PixelBuffer& pixels, double x, double y, std::string_view text, Rgb colour)
{
    QImage canvas = imageOver(pixels, dotsPerMeter_);
    QPainter painter(&canvas);
    painter.setPen(QColor(colour.r, colour.g, colour.b));
    painter.setFont(font_);
    // y is the top of the text line, and adding the ascent moves it to the baseline that drawText
    // expects.
    painter.drawText(QPointF(x, y + metrics_.ascent()), fromUtf8(text));
}

double QtText::advance(std::string_view text) const { return metrics_.horizontalAdvance(fromUtf8(text)); }

double QtText::lineSpacing() const { return metrics_.lineSpacing(); }

void setFont(RasterSurface& surface, const QFont& font)
{
    // Sets the text hook at the surface's current scale. A surface at another scale needs setFont
    // to be called again.
    surface.setText(std::make_unique<QtText>(font, surface.scale()));
}

}  // namespace trevanos
