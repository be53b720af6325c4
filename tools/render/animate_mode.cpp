#include <QImage>
#include <optional>

#include "console.h"
#include "export/figure_animation.h"
#include "export/frame_set.h"
#include "interrupts.h"
#include "language/language.h"
#include "output_file.h"
#include "render_language.h"
#include "render_modes.h"

namespace trevanos {

namespace {

AnimationRequest animationOf(const RenderRequest& r)
{
    AnimationRequest a;
    a.figura = r.figure->id;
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
    printError(error);
    return 2;
}

int failed(const FrameSet& set)
{
    return failed(Render::tr("no se puede escribir «%1»: %2").arg(set.failedPath(), set.failure()));
}

// Thrown from the frame callback: no frame after a failed one is worth drawing.
struct StopDrawing {};

// The frames speak the language of --lang (a growth's captions, made before
// the first frame); writing them, and what goes wrong, the command's own.
int fillAndCommit(FrameSet& set, const AnimationRequest& a, const QString& language)
{
    if (!set.open())
        return failed(set);
    try {
        const QString own = spokenLanguage();
        const SpeakingFor speaking(language);
        std::optional<SpeakingFor> messages;
        animationFrames(a, [&](const QImage& image, int) {
            if (!messages)
                messages.emplace(own);
            if (interrupted() || !set.add(image))
                throw StopDrawing{};
        });
    } catch (const StopDrawing&) {
        return interrupted() ? 2 : failed(set);
    }
    if (interrupted())
        return 2;
    return set.commit() ? 0 : failed(set);
}

// Numbered from 1, four digits or more, so that they sort in order, and
// written as one set (export/frame_set.h).
int writeFrames(const AnimationRequest& a, const QString& folder, const QString& language)
{
    catchInterrupts();
    int code = 0;
    {
        FrameSet set(folder);
        code = fillAndCommit(set, a, language);
    }  // an unfinished set is taken away here
    if (code != 0)
        endIfInterrupted();
    return code;
}

}  // namespace

// The construction as the window shows it, at a steady pace, ending on the
// picture that -o FILE.png writes for the same figure and level.
int renderAnimation(const RenderRequest& r)
{
    const AnimationRequest a = animationOf(r);
    if (!r.framesDir.isEmpty())
        return writeFrames(a, r.framesDir, r.language);
    QByteArray gif;
    {
        const SpeakingFor language(r.language);
        gif = figureGif(a);
    }
    QString error;
    if (saveBytes(gif, r.output, error))
        return 0;
    return failed(error);
}

}  // namespace trevanos
