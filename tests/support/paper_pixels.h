#pragma once

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRectF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <array>

#include "canvas/twips.h"
#include "picture/pdf_page.h"
#include "export/figure_page.h"

// Pictures for paper turned back into pixels by the programs a reader would
// open them with (rsvg-convert for SVG, pdftoppm for PDF), and the share of
// each colour of the figure canvas in the figure square.
namespace trevanos::test {

enum class Shade { Paper, Red, SkyBlue, Black };
inline constexpr std::array<const char*, 4> kShadeNames{"paper", "red", "light blue", "black"};

// The nearest colour of the canvas's palette; the screen's grey and the
// holes' white are both paper.
inline Shade shadeOf(QRgb c)
{
    const struct {
        int r, g, b;
        Shade shade;
    } palette[] = {{255, 255, 255, Shade::Paper}, {224, 224, 224, Shade::Paper}, {255, 0, 0, Shade::Red},
                   {192, 255, 255, Shade::SkyBlue}, {0, 0, 0, Shade::Black}};
    Shade best = Shade::Paper;
    int nearest = 1 << 30;
    for (const auto& p : palette) {
        const int dr = qRed(c) - p.r;
        const int dg = qGreen(c) - p.g;
        const int db = qBlue(c) - p.b;
        const int d = dr * dr + dg * dg + db * db;
        if (d < nearest) {
            nearest = d;
            best = p.shade;
        }
    }
    return best;
}

// Shares in percent, by Shade, of the pixels whose centres lie in square.
inline std::array<double, 4> colourShares(const QImage& image, const QRectF& square)
{
    std::array<double, 4> counts{};
    double total = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (y + 0.5 < square.top() || y + 0.5 > square.bottom())
            continue;
        for (int x = 0; x < image.width(); ++x) {
            if (x + 0.5 < square.left() || x + 0.5 > square.right())
                continue;
            counts[static_cast<std::size_t>(shadeOf(image.pixel(x, y)))] += 1;
            total += 1;
        }
    }
    for (double& c : counts)
        c = total > 0 ? 100 * c / total : 0;
    return counts;
}

// The figure square, (1260, 5) to (7260, 6005) in twips, on a canvas drawn
// scaleX and scaleY pixels to the twip with its top left at origin.
inline QRectF figureSquare(QPointF origin, double scaleX, double scaleY)
{
    return {origin.x() + 1260 * scaleX, origin.y() + 5 * scaleY, 6000 * scaleX, 6000 * scaleY};
}

// Empty when the program is not installed: the test then says it skipped.
inline QString tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

inline QImage runToImage(const QString& program, const QStringList& arguments, const QString& png)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

// The whole SVG at width x height pixels.
inline QImage svgPixels(const QString& svg, int width, int height)
{
    const QString png = svg + QStringLiteral(".png");
    return runToImage(tool("rsvg-convert"),
                      {QStringLiteral("-w"), QString::number(width), QStringLiteral("-h"), QString::number(height),
                       QStringLiteral("-o"), png, svg},
                      png);
}

// The first page of a PDF at dpi dots per inch.
inline QImage pdfPixels(const QString& pdf, int dpi)
{
    const QString stem = pdf + QStringLiteral("-page");
    return runToImage(tool("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), pdf, stem},
                      stem + QStringLiteral(".png"));
}

// Where the figure square lies on the figure's PDF page, at dpi.
inline QRectF pdfFigureSquare(int dpi)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter probe(&buffer);
    probe.setPageLayout(pdfPageLayout());
    const QFontMetricsF metrics(pageCaptionFont(), &probe);
    const PageLayout l = pageLayout(QSizeF(probe.width(), probe.height()), probe.logicalDpiY(), metrics.height());
    const double toDots = double(dpi) / probe.logicalDpiY();
    const QPointF margin = pdfPageLayout().paintRectPixels(probe.logicalDpiY()).topLeft();
    const double scale = l.figure.width() / kFigureCanvasWidth * toDots;
    return figureSquare((margin + l.figure.topLeft()) * toDots, scale, scale);
}

}  // namespace trevanos::test
