#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include "fractal/fractal.h"

class QPaintDevice;

namespace trevanos {

// Where a page puts the figure canvas and the caption line under it, in the
// page's own units: the canvas at its size on the screen it was made for,
// 1440 twips to the inch (150.5 × 107.6 mm), or smaller with its shape kept
// where the page has less room; the caption one line below it; the two
// together centred on the page.
struct PageLayout {
    QRectF figure;
    QRectF caption;
};

// area is the printable part of the page, unitsPerInch its density (the
// device's dots per inch), captionHeight the caption line's height, which
// also parts it from the figure.
PageLayout pageLayout(const QSizeF& area, double unitsPerInch, double captionHeight);

// The font of the caption line, 12 points in the substitute for Arial.
QFont pageCaptionFont();

// Paints the fractal and the caption "Curva dragón, nivel 10" on a white page:
// a printer, a PDF writer or an image. The figure goes through the vector
// writer (picture/vector_painter.h), so a printer or a PDF gets the same
// grouped paths and the same hairline as an SVG. Returns an empty string when
// done, or else a sentence in the language spoken saying why nothing was painted.
QString paintFractalPage(QPaintDevice& page, const Fractal& fractal, int nivel, bool previous = false);

}  // namespace trevanos
