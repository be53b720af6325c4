#include "picture/painter_surface.h"

#include "canvas/twips.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <QString>
#include <cmath>

namespace trevanos {

namespace {


QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

PainterSurface::PainterSurface(QPaintDevice& device, QSizeF canvasTwips, double twipsPerUnit,
                               Rgb background, Rgb foreColor)
    : Surface(foreColor),
      device_(device),
      painter_(&device),
      twipsPerUnit_(twipsPerUnit),
      area_(0, 0, canvasTwips.width() / twipsPerUnit, canvasTwips.height() / twipsPerUnit),
      background_(toQColor(background))
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBrush(Qt::NoBrush);
    onClear();
}

PainterSurface::~PainterSurface() { finish(); }

void PainterSurface::finish()
{
    if (painter_.isActive())
        painter_.end();
}

void PainterSurface::setFont(const QFont& font) { font_ = font; }

void PainterSurface::onClear()
{
    if (painter_.isActive())
        painter_.fillRect(area_, background_);
}

double PainterSurface::penUnits() const
{
    return std::max(1.0, std::round(drawWidth() * kTwipsPerPixel / twipsPerUnit_));
}

void PainterSurface::usePen(Rgb colour, bool dotted)
{
    const double width = penUnits();
    if (colour == penColour_ && width == penWidth_ && dotted == penDotted_)
        return;
    penColour_ = colour;
    penWidth_ = width;
    penDotted_ = dotted;
    // A pen one unit wide has flat ends, so that a line covers the pixels whose
    // centres it passes and one shorter than a pixel may cover none, as on the
    // raster surface; wider pens are round.
    QPen pen(toQColor(colour), width, Qt::SolidLine, width == 1 ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin);
    if (dotted) {
        // One pen width on, one off; flat ends keep the dots apart.
        pen.setDashPattern({1.0, 1.0});
        pen.setCapStyle(Qt::FlatCap);
    }
    painter_.setPen(pen);
}

void PainterSurface::onDot(float x, float y, Ink ink)
{
    if (!painter_.isActive())
        return;
    usePen(ink.colour(), false);
    const double w = penWidth_;
    const QPointF p = device(x, y);
    if (w == 1) {
        // QPainter would round a one-unit point to the nearest unit, not take the one it lies in.
        painter_.fillRect(QRectF(std::floor(p.x()), std::floor(p.y()), 1, 1), toQColor(ink.colour()));
        return;
    }
    const auto centre = [w](double v) { return std::floor(v - (w - 1) / 2) + w / 2; };
    painter_.drawPoint(QPointF(centre(p.x()), centre(p.y())));
}

void PainterSurface::onLine(float x1, float y1, float x2, float y2, Ink ink)
{
    if (!painter_.isActive())
        return;
    const bool dotted = drawStyle() == kDotted;
    if (!dotted && x1 == x2 && y1 == y2 && penUnits() == 1) {
        // QPainter would set a flat pen down at the nearest unit, not the one the point lies in.
        onDot(x1, y1, ink);
        return;
    }
    usePen(ink.colour(), dotted);
    painter_.drawLine(device(x1, y1), device(x2, y2));
}

void PainterSurface::onPrint(std::string_view text, PrintMode)
{
    if (!painter_.isActive() || text.empty())
        return;
    painter_.setFont(font_);
    const Rgb c = foreColor();
    painter_.setPen(toQColor(c));
    penWidth_ = -1;  // the text pen replaced the drawing pen
    const QFontMetricsF metrics(font_, &device_);
    const QPointF topLeft = device(currentX(), currentY());
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), toQString(text));
}

float PainterSurface::textWidth(std::string_view text) const
{
    const QFontMetricsF metrics(font_, &device_);
    return static_cast<float>(metrics.horizontalAdvance(toQString(text)) * twipsPerUnit_);
}

float PainterSurface::lineHeight() const
{
    const QFontMetricsF metrics(font_, &device_);
    return static_cast<float>(metrics.lineSpacing() * twipsPerUnit_);
}

}  // namespace trevanos
