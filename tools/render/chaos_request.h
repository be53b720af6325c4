#pragma once

#include <QCommandLineParser>
#include <QString>

#include "render_request.h"
#include "run_kinds.h"

namespace trevanos {

// --chaos and the game's --preset, --vertices, --ratio, --rule and --centre,
// described in the language spoken.
void addChaosOptions(QCommandLineParser& parser);

// Fills the request for "Juego del caos": its setup, points, seed and output.
// Returns the one-line error (without the program's name), or nothing.
QString parseChaosRequest(const QCommandLineParser& parser, RunKind kind, RenderRequest& r);

}  // namespace trevanos
