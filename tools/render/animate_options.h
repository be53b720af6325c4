#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

class QCommandLineParser;

namespace trevanos {

struct RenderRequest;

// --animate and its companions, kept apart from the other options: --seconds,
// --fps, --frames, --from-level, and --previous (which any figure picture takes).
QList<QCommandLineOption> animationOptions();

// Reads them into the request of an animation once the figure and level are
// known. Returns one line naming what is wrong and what is allowed, or an
// empty string.
QString readAnimationOptions(const QCommandLineParser& parser, RenderRequest& r);

}  // namespace trevanos
