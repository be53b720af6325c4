/*
 * Makes pictures of figures as PNG images, SVG bytes and PDF bytes, and saves them according to
 * the path's ending. A raster picture is a Fractal drawn onto a RasterSurface with its pixels
 * copied out. An SVG is drawn onto a VectorSurface, and a PDF is a page painted by
 * paintFractalPage through pdfPage. The Figure overloads wrap the figure in a FigureFractal, and
 * pictureEnding, pictureFormatOf and withPictureEnding convert between formats and file endings.
 */
#include "export/figure_export.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "picture/pdf_page.h"
#include "picture/picture_file.h"
#include "picture/svg_writer.h"
#include "picture/vector_surface.h"
#include "raster/raster_image.h"
#include "export/figure_names.h"
#include "export/figure_page.h"
#include "fractal/figure_fractal.h"
#include "export/save_file.h"

namespace trevanos {

namespace {

// Every picture here is saved as SavedFile::Picture.
QString save(const QByteArray& bytes, const QString& path)
{
    return saveFile(bytes, path, SavedFile::Picture);
}

}  // namespace

QImage fractalImage(const Fractal& fractal, int nivel, double scale, bool previous)
{
    RasterSurface picture1(kFigureCanvasWidth, kFigureCanvasHeight, scale, kCanvasGrey, kRed);
    fractal.draw(picture1, nivel, previous);
    return rasterImage(picture1).copy();  // the surface's own pixels go with it
}

QImage figureImage(const Figure& figura, Int16 nivel, double scale, bool previous)
{
    return fractalImage(FigureFractal(figura), nivel.value(), scale, previous);
}

QImage figuresImage(Int16 nivel, double scale, bool previous)
{
    constexpr int kAcross = 4;
    // The gap is never under 1 pixel: a scale of 0.2 rounds 0.4 to 0 and so gets 1, while a scale
    // of 1 gets 2.
    const int gap = std::max(1, static_cast<int>(std::lround(2 * scale)));
    QImage sheet;
    for (std::size_t k = 0; k < kFigures.size(); ++k) {
        const Figure& f = kFigures[k];
        // Each figure is drawn at the requested level or at its own maximum, whichever is lower.
        const QImage one = figureImage(f, std::min(nivel, Int16(f.maximum)), scale, previous);
        // Every figure is drawn on the same canvas at the same scale, so the first image's size
        // sets the whole grid.
        if (sheet.isNull()) {
            // The row count is rounded up: 10 figures across 4 columns give (10 + 3) / 4 = 3 rows.
            const int down = static_cast<int>(kFigures.size() + kAcross - 1) / kAcross;
            sheet = QImage(kAcross * one.width() + (kAcross - 1) * gap, down * one.height() + (down - 1) * gap, one.format());
            sheet.fill(Qt::white);
        }
        const int column = static_cast<int>(k) % kAcross;
        const int row = static_cast<int>(k) / kAcross;
        // The temporary painter finishes at the end of this statement, before the next figure is
        // drawn.
        QPainter(&sheet).drawImage(column * (one.width() + gap), row * (one.height() + gap), one);
    }
    return sheet;
}

QImage fractalViewImage(const Fractal& fractal, int nivel, double scale, double zoom, QPointF center, bool previous)
{
    const auto across = [&](int twips) {
        // Converts a length in twips to pixels at this scale, never fewer than 1.
        return std::max(1, static_cast<int>(std::lround(twips * scale / kTwipsPerPixel)));
    };
    const QSize pixels(across(kFigureCanvasWidth), across(kFigureCanvasHeight));  // as fractalImage's
    // How many twips one output pixel covers once the zoom is applied.
    const double perPixel = kTwipsPerPixel / (scale * zoom);
    const QPoint middle(pixels.width() / 2, pixels.height() / 2);  // the pixel that shows `center`
    // The origin is set back from center by half the image, so the middle pixel shows center.
    const QPointF origin = center - QPointF(middle) * perPixel;
    RasterSurface picture1(pixelSize(pixels), scale * zoom, viewOrigin(origin), kCanvasGrey, kRed, scale);
    fractal.draw(picture1, nivel, previous);
    return rasterImage(picture1).copy();
}

QByteArray fractalSvg(const Fractal& fractal, int nivel, bool previous)
{
    VectorSurface picture1;
    fractal.draw(picture1, nivel, previous);
    // The SVG is sized in the canvas's own units and titled with the fractal and its level.
    return svgDocument(picture1.finish(), QSize(kFigureCanvasWidth, kFigureCanvasHeight),
                       fractalAndLevel(fractal, nivel));
}

QByteArray fractalPdf(const Fractal& fractal, int nivel, bool previous)
{
    return pdfPage(fractalAndLevel(fractal, nivel),
                   [&](QPagedPaintDevice& page) { return paintFractalPage(page, fractal, nivel, previous).isEmpty(); });
}

QByteArray figureSvg(const Figure& figura, Int16 nivel, bool previous)
{
    return fractalSvg(FigureFractal(figura), nivel.value(), previous);
}

QByteArray figurePdf(const Figure& figura, Int16 nivel, bool previous)
{
    return fractalPdf(FigureFractal(figura), nivel.value(), previous);
}

QString pictureEnding(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Svg:
        return QStringLiteral(".svg");
    case PictureFormat::Pdf:
        return QStringLiteral(".pdf");
    case PictureFormat::Png:
        // PNG falls through to the return after the switch, and so does any value outside the
        // enum.
        break;
    }
    return QStringLiteral(".png");
}

std::optional<PictureFormat> pictureFormatOf(const QString& path)
{
    // The match ignores case, so "COPO.PNG" is read as Png.
    for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf})
        if (path.endsWith(pictureEnding(format), Qt::CaseInsensitive))
            return format;
    return std::nullopt;
}

QString withPictureEnding(const QString& path, PictureFormat format)
{
    const std::optional<PictureFormat> given = pictureFormatOf(path);
    // A path that already ends in the wanted format comes back unchanged.
    if (given == format)
        return path;
    // A known ending is cut off before the new one is added: "copo.svg" becomes "copo.pdf" and
    // "copo" becomes "copo.pdf", but "copo.txt" becomes "copo.txt.pdf".
    const QString stem = given ? path.chopped(pictureEnding(*given).size()) : path;
    return stem + pictureEnding(format);
}

QString saveFractal(const Fractal& fractal, int nivel, const QString& path, bool previous)
{
    const std::optional<PictureFormat> format = pictureFormatOf(path);
    // PNGs saved this way are always drawn at scale 1.0.
    if (format == PictureFormat::Png)
        return save(pngBytes(fractalImage(fractal, nivel, 1.0, previous)), path);
    if (format == PictureFormat::Svg)
        return save(fractalSvg(fractal, nivel, previous), path);
    if (format == PictureFormat::Pdf)
        return save(fractalPdf(fractal, nivel, previous), path);
    // A path with no known ending gets a sentence, and no picture is made.
    return cannotSave(SavedFile::Picture, path,
                      QCoreApplication::translate("Guardar", "el nombre debe terminar en .png, .svg o .pdf"));
}

// The image is written as PNG bytes whatever the path's ending is.
QString saveImageAs(const QImage& image, const QString& path) { return save(pngBytes(image), path); }

}  // namespace trevanos
