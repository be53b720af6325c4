#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "output_file.h"
#include "render_modes.h"
#include "export/figure_animation.h"

namespace trevanos {

namespace {

AnimationRequest animationOf(const RenderRequest& r)
{
    AnimationRequest a;
    a.figura = r.figure;
    a.nivel = Int16(r.level);
    a.previous = r.previous;
    a.fromLevel = r.fromLevel;
    a.seconds = r.seconds;
    a.fps = r.fps;
    a.scale = r.scale;
    return a;
}

int failed(const QString& error)
{
    std::fprintf(stderr, "trevanos-render: %s\n", error.toLocal8Bit().constData());
    return 2;
}

// Numbered from 1, four digits or more, so that they sort in order. On a
// failure the frames already written are taken away again.
int writeFrames(const AnimationRequest& a, const QString& folder)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return failed(QStringLiteral("cannot make the folder '%1' for the frames").arg(folder));
    QStringList written;
    QString error;
    animationFrames(a, [&](const QImage& image, int) {
        if (!error.isEmpty())
            return;
        const QString path = dir.filePath(QStringLiteral("frame-%1.png").arg(written.size() + 1, 4, 10, QChar(u'0')));
        if (savePng(image, path, error))
            written << path;
    });
    if (error.isEmpty())
        return 0;
    for (const QString& path : written)
        QFile::remove(path);
    return failed(error);
}

}  // namespace

// The construction as the window shows it, at a steady pace, ending on the
// picture that -o FILE.png writes for the same figure and level.
int renderAnimation(const RenderRequest& r)
{
    const AnimationRequest a = animationOf(r);
    if (!r.framesDir.isEmpty())
        return writeFrames(a, r.framesDir);
    QString error;
    if (saveBytes(figureGif(a), r.output, error))
        return 0;
    return failed(error);
}

}  // namespace trevanos
