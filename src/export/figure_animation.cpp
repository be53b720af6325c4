/*
 * Turns an AnimationRequest into timed frames and then a GIF. animationFrames builds a
 * Construction for each level and reveals its strokes at the pace a FrameSchedule sets, passing
 * each frame to a callback. figureGif gathers those frames into a GifAnimation sized by the first
 * one, and saveFigureAnimation turns anything it throws into a sentence.
 */
#include "export/figure_animation.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "animation/construction.h"
#include "animation/frame_schedule.h"
#include "canvas/twips.h"
#include "picture/gif_file.h"
#include "raster/raster_image.h"
#include "raster/raster_surface.h"
#include "export/level_caption.h"
#include "export/save_file.h"

namespace trevanos {

namespace {

// A level on the way to the last one is held long enough to be seen.
constexpr int kLevelHoldCentiseconds = 60;

}  // namespace

void animationFrames(const AnimationRequest& r, const std::function<void(const QImage&, int)>& frame)
{
    const int last = r.nivel.value();
    // A fromLevel of 0 or less shows the last level alone. A larger one is clamped into 1..last,
    // so a fromLevel of 9 with a nivel of 4 also gives one level.
    const int first = r.fromLevel > 0 ? std::clamp(r.fromLevel, 1, last) : last;
    const int levels = last - first + 1;
    // The seconds are shared evenly: 5 seconds over 3 levels gives each level about 1.67 seconds.
    const FrameSchedule schedule(r.seconds / levels, r.fps);
    QStringList captions;  // in the language spoken now, whatever the frames' receiver speaks
    // Captions are made only for a growth of more than one level, and captions[level - first]
    // belongs to each level.
    for (int level = first; levels > 1 && level <= last; ++level)
        captions << levelCaption(level);
    // One surface is reused for every level and frame, so each frame draws over what the last one
    // left.
    RasterSurface picture1(kFigureCanvasWidth, kFigureCanvasHeight, r.scale, kCanvasGrey, kRed);
    for (int level = first; level <= last; ++level) {
        // The faint level before is shown for every level after the first, and for the first only
        // when the request asks for it.
        Construction construction = Construction::of(figureOf(r.figura), Int16(level), r.previous || level > first);
        for (int f = 1; f <= schedule.frames(); ++f) {
            construction.showUpTo(picture1, schedule.strokesAt(f, construction.strokes()));
            int delay = schedule.delayAt(f);
            // A level's last frame, unless it is the final one, has the schedule's hold replaced
            // by the longer level hold, by adding the difference to its delay.
            if (f == schedule.frames() && level < last)
                delay += kLevelHoldCentiseconds - FrameSchedule::kHoldCentiseconds;
            if (levels == 1) {
                frame(rasterImage(picture1), delay);
                continue;
            }
            // The caption is painted on a copy, so it never reaches the surface that the next
            // frame builds on.
            QImage captioned = rasterImage(picture1).copy();
            QPainter painter(&captioned);
            paintLevelCaption(painter, captioned.rect(), captions[level - first]);
            painter.end();
            frame(captioned, delay);
        }
    }
}

QByteArray figureGif(const AnimationRequest& r)
{
    std::optional<GifAnimation> gif;
    animationFrames(r, [&](const QImage& image, int delay) {
        // The GIF takes its size from the first frame.
        if (!gif)
            gif.emplace(image.width(), image.height());
        // A frame the GIF cannot take throws, which stops all further frames from being made.
        if (!gif->addFrame(image, delay))
            throw std::runtime_error("more colours than a GIF holds");
    });
    // A request that yields no frames gives empty bytes.
    return gif ? gif->bytes() : QByteArray();
}

QString saveFigureAnimation(const AnimationRequest& request, const QString& path)
{
    const SavedFile what = SavedFile::Animation;
    try {
        return saveFile(figureGif(request), path, what);
    } catch (const std::exception& e) {
        return cannotSave(what, path, QCoreApplication::translate("Guardar", "no se pudo preparar el archivo (%1)").arg(QString::fromUtf8(e.what())));
    }
}

}  // namespace trevanos
