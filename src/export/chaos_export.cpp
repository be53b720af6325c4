/*
 * Turns a played chaos game into a PNG, SVG or PDF picture. The PNG takes its pixels from
 * ChaosPicture's plotting and then paints the numbered targets over them. The SVG and the PDF page
 * go through paintChaos, which maps the game's pixel frame onto a square, fills it white and
 * paints the points, as squares or as one density image, and then the targets. paintChaosPage sets
 * that square and the caption on a page, and chaosPdf reaches it through pdfPage. saveChaos picks
 * the format from the path's ending before any bytes are made.
 */
#include "export/chaos_export.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgGenerator>
#include <QBuffer>
#include <algorithm>
#include <cmath>

#include "chaos/chaos_picture.h"
#include "export/figure_export.h"
#include "export/figure_page.h"
#include "export/maps_points.h"
#include "export/save_file.h"
#include "fractal/copy_colours.h"
#include "picture/pdf_page.h"
#include "picture/picture_file.h"

namespace trevanos {

namespace {

QColor qColour(Rgb c) { return {c.r, c.g, c.b}; }

// Every picture of the game uses this frame: kChaosSide pixels each way, built with the game's
// framed() value.
ChaosFrame frameOf(const ChaosGame& game) { return {kChaosSide, kChaosSide, game.framed()}; }

QPointF at(const ChaosFrame& frame, ChaosPoint p)
{
    // toPixels maps a point in the game's coordinates to the frame's pixels, the space that all
    // painting here works in.
    const ChaosPoint q = frame.toPixels(p);
    return {q.x, q.y};
}

// The polygon faint under the points, and each target a disc in its colour
// with its number, as the board shows them, in the picture's pixels.
void paintTargets(QPainter& painter, const ChaosGame& game, const ChaosFrame& frame)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Sizes are given for a 500-pixel picture and scaled by u. With kChaosSide at 1000, u is 2, so
    // the outline is 2 pixels wide, a disc's radius is 26 and its number is 30 pixels high.
    const double u = kChaosSide / 500.0;
    QPolygonF polygon;
    for (const ChaosPoint& v : game.setup().vertices)
        polygon << at(frame, v);
    painter.setPen(QPen(QColor(160, 160, 160), u));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(polygon);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(15 * u));
    painter.setFont(font);
    const double r = 13 * u;
    for (std::size_t k = 0; k < game.targets().size(); ++k) {
        const QPointF c = at(frame, game.targets()[k]);
        const QColor fill = qColour(copyColour(static_cast<int>(k)));
        painter.setPen(QPen(Qt::black, 1.5 * u));
        painter.setBrush(fill);
        painter.drawEllipse(c, r, r);
        // The number is black on a light disc and white on a dark one, split at a lightness of
        // 140.
        painter.setPen(fill.lightness() > 140 ? Qt::black : Qt::white);
        // Targets are numbered from 1, so target 0 shows "1", and the number is centred in the
        // disc's bounding square.
        painter.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(k + 1));
    }
    painter.restore();
}

// How many points fell on each pixel, for the density picture.
Density densityOf(const ChaosGame& game, const ChaosFrame& frame)
{
    Density d;
    d.width = frame.width();
    d.height = frame.height();
    // The product is formed in std::size_t, and every count starts at zero.
    d.count.assign(static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height), 0);
    for (const ChaosDot& dot : game.dots()) {
        const ChaosPoint p = frame.toPixels({dot.x, dot.y});
        // std::floor rather than a cast, so that a point at -0.5 goes to pixel -1 and is dropped
        // instead of landing on pixel 0.
        const auto x = static_cast<long>(std::floor(p.x));
        const auto y = static_cast<long>(std::floor(p.y));
        if (x < 0 || y < 0 || x >= d.width || y >= d.height)
            continue;
        // Counts are stored row by row: pixel (x, y) is at y times the width plus x.
        std::uint32_t& c = d.count[static_cast<std::size_t>(y) * static_cast<std::size_t>(d.width) + static_cast<std::size_t>(x)];
        // A saturating increment: if c + 1 wraps round to 0, the maximum keeps c, so a crowded
        // pixel never drops back to zero.
        c = std::max(c, c + 1);
        // The highest count of any pixel, handed to densityImage along with the counts.
        d.most = std::max(d.most, c);
    }
    return d;
}

void paintPoints(QPainter& painter, const ChaosGame& game, const ChaosFrame& frame)
{
    // When vectorHoldsPoints refuses this many dots, one density image covering the frame stands
    // in for them all.
    if (!vectorHoldsPoints(game.dots().size())) {
        painter.drawImage(QRectF(0, 0, frame.width(), frame.height()), densityImage(densityOf(game, frame)));
        return;
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    // Each square is centred on its point. With kChaosDot at 2, half is 1, and the square runs
    // from p - 1 to p + 1.
    const double half = kChaosDot / 2.0;
    // One colour at a time: a vector file then changes its brush once a target.
    for (std::size_t target = 0; target < game.targets().size(); ++target) {
        painter.setBrush(qColour(copyColour(static_cast<int>(target))));
        // Every target's pass scans all the dots, so the work is the number of targets times the
        // number of dots.
        for (const ChaosDot& dot : game.dots())
            if (dot.target == target) {
                const ChaosPoint p = frame.toPixels({dot.x, dot.y});
                painter.drawRect(QRectF(p.x - half, p.y - half, kChaosDot, kChaosDot));
            }
    }
    painter.restore();
}

}  // namespace

QString chaosTitle(const ChaosGame& game)
{
    // %1 is the game's seed, so each seed gets its own title.
    return QCoreApplication::translate("ChaosExport", "Juego del caos, semilla %1").arg(game.seed());
}

QImage chaosPng(const ChaosGame& game)
{
    const ChaosFrame frame = frameOf(game);
    // Plotted on a white ground, each dot kChaosDot pixels wide and coloured from kCopyColours.
    ChaosPicture picture(frame, kWhite, kChaosDot);
    picture.follow(game.dots(), kCopyColours);
    // Format_RGB32 reads the buffer as 32-bit pixels. The wrapping QImage does not own that
    // buffer, so copy() gives the image its own pixels before picture goes out of scope.
    QImage image = QImage(reinterpret_cast<const uchar*>(picture.pixels().data()), frame.width(), frame.height(),
                          QImage::Format_RGB32)
                       .copy();
    // The targets are painted over the plotted pixels, so they show on top of the points.
    QPainter painter(&image);
    paintTargets(painter, game, frame);
    return image;
}

void paintChaos(QPainter& painter, const ChaosGame& game, const QRectF& square)
{
    const ChaosFrame frame = frameOf(game);
    painter.save();
    // Translating and then scaling maps the frame's pixels onto the square. A 170-unit square
    // takes a 1000-pixel frame at 0.17.
    painter.translate(square.topLeft());
    painter.scale(square.width() / frame.width(), square.height() / frame.height());
    // The white ground is painted inside the painter's save, so every device gets the same
    // background under the points.
    painter.fillRect(QRectF(0, 0, frame.width(), frame.height()), Qt::white);
    paintPoints(painter, game, frame);
    paintTargets(painter, game, frame);
    painter.restore();
}

QByteArray chaosSvg(const ChaosGame& game)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // Size and view box are both kChaosSide, so one SVG unit is one frame pixel.
    svg.setSize(QSize(kChaosSide, kChaosSide));
    svg.setViewBox(QRect(0, 0, kChaosSide, kChaosSide));
    svg.setTitle(chaosTitle(game));
    QPainter painter(&svg);
    paintChaos(painter, game, QRectF(0, 0, kChaosSide, kChaosSide));
    // The painter is ended before the bytes are returned, so the generator has finished writing
    // the SVG into the buffer.
    painter.end();
    return bytes;
}

QString paintChaosPage(QPaintDevice& page, const ChaosGame& game)
{
    const QString caption = chaosTitle(game);
    QPainter painter;
    // A device that refuses to start painting gives a sentence naming the picture, and nothing is
    // drawn.
    if (!painter.begin(&page))
        return QCoreApplication::translate("Imprimir", "No se pudo imprimir «%1»: la impresora no acepta el trabajo.")
            .arg(caption);
    // The picture as wide as the page, the caption a line under it, the two
    // together at the top.
    const QFont font = pageCaptionFont();
    const QFontMetricsF metrics(font, &page);
    // The height is reduced by three line heights to leave room for the gap, the caption and one
    // spare line. A page 1000 wide and 1400 high with 20-unit lines gives min(1000, 1340) = 1000.
    const double side = std::min<double>(page.width(), page.height() - 3 * metrics.height());
    // When the height is what limits the square, the square is centred across the page's width.
    const QRectF square((page.width() - side) / 2, 0, side, side);
    paintChaos(painter, game, square);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The caption sits one line height below the square, in a line as wide as the page.
    painter.drawText(QRectF(0, square.bottom() + metrics.height(), page.width(), metrics.height()), Qt::AlignCenter,
                     caption);
    if (!painter.end())
        return QCoreApplication::translate("Imprimir", "No se pudo imprimir «%1»: la impresora no terminó el trabajo.")
            .arg(caption);
    // An empty string means success; chaosPdf tests for exactly that.
    return {};
}

QByteArray chaosPdf(const ChaosGame& game)
{
    // pdfPage is told only whether the page was painted, and the reason for a failure goes no
    // further.
    return pdfPage(chaosTitle(game), [&](QPagedPaintDevice& page) { return paintChaosPage(page, game).isEmpty(); });
}

QString saveChaos(const ChaosGame& game, const QString& path)
{
    const std::optional<PictureFormat> format = pictureFormatOf(path);
    // A path with no known ending gets a sentence, and no picture is made.
    if (!format)
        return cannotSave(SavedFile::Picture, path,
                          QCoreApplication::translate("Guardar", "el nombre debe terminar en .png, .svg o .pdf"));
    // Only the chosen format's bytes are built; any format that is not PNG or SVG goes to the PDF.
    const QByteArray bytes = *format == PictureFormat::Png   ? pngBytes(chaosPng(game))
                             : *format == PictureFormat::Svg ? chaosSvg(game)
                                                             : chaosPdf(game);
    return saveFile(bytes, path, SavedFile::Picture);
}

}  // namespace trevanos
