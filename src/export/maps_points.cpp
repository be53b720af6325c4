/*
 * Renders a map set's chaos-game points as PNG, SVG or PDF. The PNG gets its points plotted into
 * pixels, each in its map's colour. SVG and PDF draw each point as a small square through
 * paintPoints, or draw the grey density image instead when vectorHoldsPoints refuses the count.
 * Every format takes its pixel size and shown region from pictureView for the picture's set and
 * side.
 */
#include "export/maps_points.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

#include "maps/chaos_points.h"
#include "picture/pdf_page.h"

namespace trevanos {

namespace {

PixelView viewOf(const PointsPicture& p) { return pictureView(*p.set, p.side); }

QColor qColourOf(const MapSet& set, std::size_t map)
{
    const Rgb c = trevanos::colourOf(set, map);
    return {c.r, c.g, c.b};
}

// The points drawn by a painter in the picture's pixels, as squares a
// pixel and a half wide, or the density picture where they are too many.
void paintPoints(QPainter& painter, const PointsPicture& p, const PixelView& v)
{
    painter.fillRect(QRectF(0, 0, v.width, v.height), Qt::white);
    // When there are too many points for a vector file, the density picture stands in for them.
    if (!vectorHoldsPoints(p.count)) {
        painter.drawImage(QRectF(0, 0, v.width, v.height), densityImage(p));
        return;
    }
    const ChaosPoints points = chaosPoints(*p.set, p.seed, p.count);
    // Points per unit across and down. y is flipped by measuring down from v.shown.top, and each
    // 1.5-pixel square is centred by subtracting 0.75.
    const double sx = v.width / v.shown.width(), sy = v.height / v.shown.height();
    painter.setPen(Qt::NoPen);
    // The outer loop over maps sets each brush once, but every map scans all the points, so the
    // work grows as the number of maps times the number of points.
    for (std::size_t map = 0; map < p.set->maps.size(); ++map) {
        painter.setBrush(qColourOf(*p.set, map));
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points.map[i] == map)
                painter.drawRect(QRectF((points.xy[2 * i] - v.shown.left) * sx - 0.75,
                                        (v.shown.top - points.xy[2 * i + 1]) * sy - 0.75, 1.5, 1.5));
    }
}

}  // namespace

void plotPoints(QImage& image, const MapSet& set, std::uint64_t seed, std::size_t count, const PixelView& v)
{
    // Colour index 0 is white and map k is index k + 1, the values plottedPoints leaves in each
    // pixel.
    std::vector<QRgb> colours{qRgb(255, 255, 255)};
    for (std::size_t map = 0; map < set.maps.size(); ++map)
        colours.push_back(qColourOf(set, map).rgb());
    const std::vector<std::uint8_t> placed = plottedPoints(set, seed, count, v);
    // Pixels holding 0 are left untouched, so the image keeps its earlier contents there. The
    // image must be a 32-bit format at least v.width by v.height.
    for (int y = 0; y < v.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* from = placed.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(v.width);
        for (int x = 0; x < v.width; ++x)
            if (from[x])
                line[x] = colours[from[x]];
    }
}

QImage pointsPng(const PointsPicture& p)
{
    const PixelView v = viewOf(p);
    QImage image(v.width, v.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    plotPoints(image, *p.set, p.seed, p.count, v);
    return image;
}

QImage densityImage(const PointsPicture& p)
{
    return densityImage(chaosDensity(*p.set, p.seed, p.count, viewOf(p)));
}

QImage densityImage(const Density& d)
{
    QImage image(d.width, d.height, QImage::Format_Grayscale8);
    // The count is floored at 1, so an empty picture does not divide by log1p(0) = 0.
    const double top = std::log1p(static_cast<double>(std::max<std::uint32_t>(d.most, 1)));
    for (int y = 0; y < d.height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < d.width; ++x) {
            const std::uint32_t c = d.count[static_cast<std::size_t>(y) * static_cast<std::size_t>(d.width) + static_cast<std::size_t>(x)];
            // Even one point shows, a third dark.
            const double dark = c == 0 ? 0 : 0.33 + 0.67 * std::log1p(c) / top;
            line[x] = static_cast<uchar>(std::lround(255 * (1 - dark)));
        }
    }
    return image;
}

QByteArray pointsSvg(const PointsPicture& p)
{
    const PixelView v = viewOf(p);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(v.width, v.height));
    svg.setViewBox(QRect(0, 0, v.width, v.height));
    svg.setTitle(p.title);
    QPainter painter(&svg);
    paintPoints(painter, p, v);
    // Ending the painter finishes the SVG into bytes before they are returned.
    painter.end();
    return bytes;
}

QByteArray pointsPdf(const PointsPicture& p)
{
    const PixelView v = viewOf(p);
    return pdfPage(p.title, [&](QPagedPaintDevice& pdf) {
        QPainter painter(&pdf);
        // Returning false reports to pdfPage that the painter could not start on the device.
        if (!painter.isActive())
            return false;
        const QRect page = painter.viewport();
        // The largest scale at which the whole picture fits the page keeping its proportions,
        // centred on both axes.
        const double k = std::min(page.width() / double(v.width), page.height() / double(v.height));
        painter.translate((page.width() - k * v.width) / 2, (page.height() - k * v.height) / 2);
        painter.scale(k, k);
        paintPoints(painter, p, v);
        return true;
    });
}

}  // namespace trevanos
