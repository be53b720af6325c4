#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QSizeF>

#include "canvas/surface.h"

class QPaintDevice;

namespace trevanos {

// The drawing vocabulary through QPainter, on any paint device: a QImage (the
// reference the raster surface is checked against), a QSvgGenerator laid out in
// twips, a printer. twipsPerUnit maps twips to the device's units: 15 / scale
// for an image at 96 dpi times scale, 1 for an SVG whose view box is in twips.
// A pen DrawWidth pixels wide is DrawWidth * 15 twips wide, in device units
// rounded to whole ones, with round ends, or flat ones when it is one unit
// wide; a dot is that pen set down once, its centre moved onto the device's
// grid so that it covers whole units. A solid line of no length with a pen one
// unit wide is such a dot.
class PainterSurface final : public Surface {
public:
    PainterSurface(QPaintDevice& device, QSizeF canvasTwips, double twipsPerUnit, Rgb background,
                   Rgb foreColor);
    ~PainterSurface() override;

    void setFont(const QFont& font);
    // Ends the painting: an SVG generator writes its file here. Later calls draw nothing.
    void finish();

protected:
    void onClear() override;
    void onDot(float x, float y, Ink ink) override;
    void onLine(float x1, float y1, float x2, float y2, Ink ink) override;
    void onPrint(std::string_view text, PrintMode mode) override;
    float textWidth(std::string_view text) const override;
    float lineHeight() const override;

private:
    // Divided, not multiplied by an inverse: 2760 / 15 must be 184 exactly, since
    // QPainter cuts coordinates to 1/64 pixel and 183.99999 would move a line.
    QPointF device(float x, float y) const { return {x / twipsPerUnit_, y / twipsPerUnit_}; }
    double penUnits() const;
    void usePen(Rgb colour, bool dotted);

    QPaintDevice& device_;
    QPainter painter_;
    double twipsPerUnit_;
    QRectF area_;
    QColor background_;
    QFont font_;
    // What the painter's pen holds, so that it is only set when it changes.
    Rgb penColour_{};
    double penWidth_ = -1;
    bool penDotted_ = false;
};

}  // namespace trevanos
