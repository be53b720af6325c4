#pragma once

#include <QCommandLineParser>
#include <QString>

#include "render_request.h"
#include "run_kinds.h"

namespace trevanos {

// --ifs, --points and --seed, described in the language spoken.
void addMapsOptions(QCommandLineParser& parser);

// Fills the request for a set of maps once the options given are known to
// go with its kind: reads the file of --ifs, then the points, seed, level,
// mask size and output. Returns the one-line error (without the program's
// name), or nothing.
QString parseMapsRequest(const QCommandLineParser& parser, RunKind kind, RenderRequest& r);

}  // namespace trevanos
