#pragma once

#include <QRectF>
#include <functional>

#include "canvas/surface.h"
#include "picture/vector_drawing.h"

class QPainter;

namespace trevanos {

// A recorded drawing painted through QPainter, group by group, so that a PDF
// or a printer gets one path per pen, as the SVG does, with the same hairline.
//
// source is the part of the drawing in twips to show (a whole canvas: 0, 0,
// width, height), target where it goes in the painter's units; the drawing is
// scaled to fit target with its shape kept, centred, and cut to it. The
// painter's other state is left as it was.
void paintVectorDrawing(QPainter& painter, const VectorDrawing& drawing, const QRectF& source,
                        const QRectF& target);

// The whole way for anyone with a page to fill, a worksheet for instance:
//
//     QPdfWriter pdf(path);                 // or a QPrinter, or pdfPage()
//     QPainter painter(&pdf);
//     paintSurfaceCalls(painter, QRectF(0, 0, 8535, 6100), box,
//                       [](Surface& s) { drawFigureAsShown(s, figureOf(FigureId::Alfombra), Int16(3)); });
//
// draw makes its calls on a VectorSurface (pen red until it says otherwise);
// they are recorded, grouped and painted into box as above. Text drawn through
// Surface::print is not recorded: write captions with the painter.
void paintSurfaceCalls(QPainter& painter, const QRectF& source, const QRectF& target,
                       const std::function<void(Surface&)>& draw);

}  // namespace trevanos
