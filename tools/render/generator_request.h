#pragma once

#include <QCommandLineParser>
#include <QString>

#include "render_request.h"
#include "run_kinds.h"

namespace trevanos {

// Fills the request for a pupil's generator once the options given are known
// to go with its kind: reads the file of --generator, then the level, levels,
// paper, scale, mask size and output, each checked against that generator.
// Returns the one-line error (without the program's name), or nothing.
QString parseGeneratorRequest(const QCommandLineParser& parser, RunKind kind, RenderRequest& r);

}  // namespace trevanos
