/*
 * Turns a figure at a level into pixels, SVG bytes or a saved file, and puts into words why a save
 * failed. figureImage and figureSvg both draw through drawFigureAsShown, with the same canvas size
 * and colours, so the PNG and the SVG agree. saveFigure picks between them by the path's ending.
 * save writes the bytes whole and, on failure, builds a sentence through reason.
 */
#include "window/figure_export.h"

#include <QDir>
#include <QFileInfo>

#include "picture/painter_surface.h"
#include "picture/picture_file.h"
#include "raster/raster_surface.h"
#include "window/figure_names.h"
#include "window/window_logic.h"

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
    // The checks run from the most basic cause down. A missing folder is named before permissions,
    // and a full disk is blamed only when both look writable and the write reported ResourceError.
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
    // The system's text is added in brackets only when there is one.
    if (!file.reason.isEmpty())
        why += QStringLiteral(" (%1)").arg(file.reason);
    return why;
}

QString save(const QByteArray& bytes, const QString& path)
{
    // written true means the file is complete; otherwise the path appears in the message with
    // native separators.
    const WriteResult result = writeWhole(bytes, path);
    if (result.written)
        return {};
    return QStringLiteral("No se pudo guardar la imagen en «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), reason(path, result));
}

}  // namespace

QImage figureImage(int figura, Int16 nivel, double scale, bool previous)
{
    // The surface has the design's size times scale: a scale of 2.0 gives an image twice as wide
    // and twice as tall.
    RasterSurface picture1(kFigureCanvasWidth, kFigureCanvasHeight, scale, kGrisLienzo, kRojo);
    drawFigureAsShown(picture1, figura, nivel, previous);
    return picture1.image().copy();  // the surface's own pixels go with it
}

QByteArray figureSvg(int figura, Int16 nivel, bool previous)
{
    // The SVG's title is the same figure-and-level caption used on the printed page.
    return svgInTwips(QSize(kFigureCanvasWidth, kFigureCanvasHeight), figureAndLevel(figura, nivel),
                      kGrisLienzo, kRojo,
                      [&](Surface& picture1) { drawFigureAsShown(picture1, figura, nivel, previous); });
}

QString withPictureEnding(const QString& path, PictureFormat format)
{
    // Only .svg and .png are switched. For example, "dragon.png" with Svg becomes "dragon.svg",
    // and a name with neither ending gets the wanted one appended.
    const QString wanted = format == PictureFormat::Svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    const QString other = format == PictureFormat::Svg ? QStringLiteral(".png") : QStringLiteral(".svg");
    if (path.endsWith(wanted, Qt::CaseInsensitive))
        return path;
    if (path.endsWith(other, Qt::CaseInsensitive))
        return path.chopped(other.size()) + wanted;
    return path + wanted;
}

QString saveFigure(int figura, Int16 nivel, const QString& path, bool previous)
{
    // PNGs made here are always drawn at scale 1.0, the design's size.
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return save(pngBytes(figureImage(figura, nivel, 1.0, previous)), path);
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return save(figureSvg(figura, nivel, previous), path);
    return QStringLiteral("No se pudo guardar la imagen en «%1»: el nombre debe terminar en .png o en .svg.")
        .arg(QDir::toNativeSeparators(path));
}

QString saveImageAs(const QImage& image, const QString& path) { return save(pngBytes(image), path); }

}  // namespace trevanos
