#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include "common/int16.h"

class QPaintDevice;

namespace trevanos {

// Where a printed page puts the figure canvas and the caption line under it,
// in the page's own units: the canvas as large as it fits with its shape kept,
// centred across the page and at its top; the caption centred just below.
struct PageLayout {
    QRectF figure;
    QRectF caption;
};

// area is the printable part of the page; captionHeight the caption line's
// height, which also parts it from the figure.
PageLayout pageLayout(const QSizeF& area, double captionHeight);

// The font of the caption line, 12 points in the substitute for Arial.
QFont pageCaptionFont();

// Paints the figure and the caption "Curva dragón, nivel 10" on a page: a
// printer, a PDF writer or an image. The figure goes through the QPainter
// surface, so on a printer it stays lines rather than pixels. Returns an empty
// string when done, or else a Spanish sentence saying why nothing was painted.
QString paintFigurePage(QPaintDevice& page, int figura, Int16 nivel, bool previous = false);

}  // namespace trevanos
