/*
 * Paints a recorded VectorDrawing through a QPainter. paintVectorDrawing maps the twip source
 * rectangle into the target, then sends each group to paintFills or paintStrokes according to its
 * filled flag. A stroke group becomes one stroked path of all its polylines and one filled path of
 * its dot squares, both sized by the drawing's hairline. paintSurfaceCalls first records a drawing
 * function on a VectorSurface and then paints what finish returns.
 */
#include "picture/vector_painter.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <vector>

#include "picture/vector_surface.h"

namespace trevanos {

namespace {

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QPointF at(TwipPoint p) { return {double(p.x), double(p.y)}; }

void paintStrokes(QPainter& painter, const VectorDrawing& drawing, const VectorGroup& g)
{
    const double width = drawing.penWidth(g);
    if (!g.points.empty()) {
        QPen pen(toQColor(g.colour), width, Qt::SolidLine, g.drawWidth > 1 ? Qt::RoundCap : Qt::FlatCap,
                 Qt::RoundJoin);
        // Qt measures dashes in pen widths. With a pen 6 twips wide, each dash and gap is 2.5
        // widths, which is 15 twips.
        if (g.dotted)
            pen.setDashPattern({15.0 / width, 15.0 / width});  // in pen widths: the screen's pixel on and off
        QPainterPath path;
        for (std::size_t k = 0; k < g.starts.size(); ++k) {
            // Each polyline ends where the next one starts, and the last one ends at the end of
            // points.
            const std::size_t end = k + 1 < g.starts.size() ? g.starts[k + 1] : g.points.size();
            path.moveTo(at(g.points[g.starts[k]]));
            for (std::size_t i = g.starts[k] + 1; i < end; ++i)
                path.lineTo(at(g.points[i]));
        }
        painter.strokePath(path, pen);
    }
    if (!g.dots.empty()) {
        QPainterPath path;
        for (const TwipPoint& p : g.dots) {
            const TwipRect r = drawing.dotSquare(g, p);
            path.addRect(r.left, r.top, r.width, r.height);
        }
        painter.fillPath(path, toQColor(g.colour));
    }
}

// As rectangles, not a path: a PDF then holds one short "re" each and fills
// them all at once, where a path of the carpet's 300,000 holes took seconds.
void paintFills(QPainter& painter, const VectorGroup& g)
{
    std::vector<QRectF> rects;
    rects.reserve(g.rects.size());
    for (const TwipRect& r : g.rects)
        rects.emplace_back(r.left, r.top, r.width, r.height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(g.colour));
    painter.drawRects(rects.data(), static_cast<int>(rects.size()));
}

}  // namespace

void paintVectorDrawing(QPainter& painter, const VectorDrawing& drawing, const QRectF& source,
                        const QRectF& target)
{
    // An empty source would make the scale divide by zero, so nothing is painted in that case.
    if (source.isEmpty() || target.isEmpty())
        return;
    // The smaller ratio keeps the shape. A source of 8535 x 6100 going into 853.5 x 1000 gives a
    // scale of 0.1 and a box of 853.5 x 610, centred vertically in the target.
    const double scale = std::min(target.width() / source.width(), target.height() / source.height());
    const QSizeF size = source.size() * scale;
    const QRectF box(target.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    // The transforms act on a point in the reverse order of these calls. A twip point is first
    // shifted by -source.topLeft, then scaled, then moved to the box's corner.
    painter.translate(box.topLeft());
    painter.scale(scale, scale);
    painter.translate(-source.topLeft());
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const VectorGroup& g : drawing.groups) {
        if (g.filled)
            paintFills(painter, g);
        else
            paintStrokes(painter, drawing, g);
    }
    // Undoes the clip, the transform and the render hint, so the caller's painter state comes back
    // unchanged.
    painter.restore();
}

void paintSurfaceCalls(QPainter& painter, const QRectF& source, const QRectF& target,
                       const std::function<void(Surface&)>& draw)
{
    VectorSurface surface;
    draw(surface);
    paintVectorDrawing(painter, surface.finish(), source, target);
}

}  // namespace trevanos
