#include "picture/picture_file.h"

#include <QBuffer>
#include <QSaveFile>
#include <QSvgGenerator>

#include "picture/painter_surface.h"

namespace trevanos {

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray svgInTwips(QSize twips, const QString& title, Rgb background, Rgb foreColor,
                      const std::function<void(PainterSurface&)>& draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(twips);
    svg.setViewBox(QRect(QPoint(0, 0), twips));
    svg.setResolution(1440);
    svg.setTitle(title);
    {
        PainterSurface surface(svg, QSizeF(twips), 1.0, background, foreColor);
        draw(surface);
    }
    return bytes;
}

WriteResult writeWhole(const QByteArray& bytes, const QString& path)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return {true, QFileDevice::NoError, {}};
    WriteResult failed{false, file.error(), file.errorString()};
    file.cancelWriting();
    return failed;
}

}  // namespace trevanos
