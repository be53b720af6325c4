#include "picture/picture_file.h"

#include <QBuffer>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cerrno>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "picture/painter_surface.h"

namespace trevanos {

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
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

namespace {

WriteResult failed(QSaveFile& file)
{
    WriteResult result{false, file.error(), file.errorString()};
    if (result.error == QFileDevice::NoError)  // nothing said why: no "Unknown error" for the user
        result = {false, QFileDevice::WriteError, QStringLiteral("the file could not be written whole")};
    file.cancelWriting();
    return result;
}

WriteResult failed(QSaveFile& file, int errorNumber)
{
    file.cancelWriting();
    const bool full = errorNumber == ENOSPC || errorNumber == EDQUOT;
    return {false, full ? QFileDevice::ResourceError : QFileDevice::WriteError,
            QString::fromStdString(std::generic_category().message(errorNumber))};
}

// A file system that finds its room or its errors late (delayed allocation, a
// network disk) says so only when asked to put the bytes on the disk; one that
// cannot be asked is not at fault.
int syncError(QSaveFile& file)
{
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) == 0 || errno == EINVAL || errno == EROFS || errno == ENOTSUP)
        return 0;
    return errno;
#else
    (void)file;
    return 0;
#endif
}

}  // namespace

WriteResult writeWhole(const QByteArray& bytes, const QString& path)
{
    QSaveFile file(path);
    // Unbuffered: a write the disk cannot take fails in write(), where QSaveFile
    // remembers it, and not in the flush of commit(), whose error it drops.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file);
    // A short write is written again, so that a full disk answers with its error.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return failed(file);
        done += n;
    }
    if (const int error = syncError(file))
        return failed(file, error);
    if (!file.commit())
        return failed(file);
    return {true, QFileDevice::NoError, {}};
}

}  // namespace trevanos
