#include "export/figure_export.h"

#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <algorithm>
#include <cmath>

#include "picture/pdf_page.h"
#include "picture/picture_file.h"
#include "picture/svg_writer.h"
#include "picture/vector_surface.h"
#include "raster/raster_surface.h"
#include "export/figure_names.h"
#include "export/figure_page.h"
#include "logic/window_logic.h"

namespace trevanos {

namespace {

// Why a file could not be written, in words a pupil can act on. The system's
// own words follow in brackets: Spanish where Qt's translations are installed,
// and often more exact, but not always the plainest.
QString reason(const QString& path, const WriteResult& file)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    QString why;
    if (!folder.exists())
        why = QStringLiteral("la carpeta «%1» no existe").arg(QDir::toNativeSeparators(folder.filePath()));
    else if (target.isDir())
        why = QStringLiteral("ya hay una carpeta con ese nombre");
    else if (!folder.isWritable() || (target.exists() && !target.isWritable()))
        why = QStringLiteral("no hay permiso para escribir allí");
    else if (file.error == QFileDevice::ResourceError)
        why = QStringLiteral("no queda sitio en el disco");
    else
        why = QStringLiteral("no se pudo escribir el archivo");
    if (!file.reason.isEmpty())
        why += QStringLiteral(" (%1)").arg(file.reason);
    return why;
}

}  // namespace

QString writeFile(const QByteArray& bytes, const QString& path)
{
    // Nothing this window writes is ever empty: its encoder failed, and an
    // empty file would pass for the picture.
    if (bytes.isEmpty())
        return QStringLiteral("no se pudo preparar el archivo");
    const WriteResult result = writeWhole(bytes, path);
    return result.written ? QString() : reason(path, result);
}

namespace {

QString save(const QByteArray& bytes, const QString& path)
{
    const QString why = writeFile(bytes, path);
    if (why.isEmpty())
        return {};
    return QStringLiteral("No se pudo guardar la imagen en «%1»: %2.").arg(QDir::toNativeSeparators(path), why);
}

}  // namespace

QImage figureImage(int figura, Int16 nivel, double scale, bool previous)
{
    RasterSurface picture1(kFigureCanvasWidth, kFigureCanvasHeight, scale, kGrisLienzo, kRojo);
    drawFigureAsShown(picture1, figura, nivel, previous);
    return picture1.image().copy();  // the surface's own pixels go with it
}

QImage figureViewImage(int figura, Int16 nivel, double scale, double zoom, QPointF center, bool previous)
{
    const auto across = [&](int twips) {
        return std::max(1, static_cast<int>(std::lround(twips * scale / kTwipsPerPixel)));
    };
    const QSize pixels(across(kFigureCanvasWidth), across(kFigureCanvasHeight));  // as figureImage's
    const double perPixel = kTwipsPerPixel / (scale * zoom);
    const QPoint middle(pixels.width() / 2, pixels.height() / 2);  // the pixel that shows `center`
    const QPointF origin = center - QPointF(middle) * perPixel;
    RasterSurface picture1(pixels, scale * zoom, origin, kGrisLienzo, kRojo, scale);
    drawFigureAsShown(picture1, figura, nivel, previous);
    return picture1.image().copy();
}

QByteArray figureSvg(int figura, Int16 nivel, bool previous)
{
    VectorSurface picture1;
    drawFigureAsShown(picture1, figura, nivel, previous);
    return svgDocument(picture1.finish(), QSize(kFigureCanvasWidth, kFigureCanvasHeight),
                       figureAndLevel(figura, nivel));
}

QByteArray figurePdf(int figura, Int16 nivel, bool previous)
{
    return pdfPage(figureAndLevel(figura, nivel),
                   [&](QPagedPaintDevice& page) { return paintFigurePage(page, figura, nivel, previous).isEmpty(); });
}

QString pictureEnding(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Svg:
        return QStringLiteral(".svg");
    case PictureFormat::Pdf:
        return QStringLiteral(".pdf");
    case PictureFormat::Png:
        break;
    }
    return QStringLiteral(".png");
}

QString withPictureEnding(const QString& path, PictureFormat format)
{
    const QString wanted = pictureEnding(format);
    if (path.endsWith(wanted, Qt::CaseInsensitive))
        return path;
    for (const PictureFormat other : {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf})
        if (path.endsWith(pictureEnding(other), Qt::CaseInsensitive))
            return path.chopped(pictureEnding(other).size()) + wanted;
    return path + wanted;
}

QString saveFigure(int figura, Int16 nivel, const QString& path, bool previous)
{
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return save(pngBytes(figureImage(figura, nivel, 1.0, previous)), path);
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return save(figureSvg(figura, nivel, previous), path);
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return save(figurePdf(figura, nivel, previous), path);
    return QStringLiteral("No se pudo guardar la imagen en «%1»: el nombre debe terminar en .png, .svg o .pdf.")
        .arg(QDir::toNativeSeparators(path));
}

QString saveImageAs(const QImage& image, const QString& path) { return save(pngBytes(image), path); }

}  // namespace trevanos
