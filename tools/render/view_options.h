#pragma once

#include <QCommandLineParser>
#include <QString>

#include "render_request.h"

namespace trevanos {

// --zoom Z and --center X,Y: a part of the figure canvas, Z times larger,
// centred on the twip point (X, Y), in a PNG the size of the whole canvas.
void addViewOptions(QCommandLineParser& parser);

// Reads them into r once the rest is read. Returns one line naming what is
// wrong and what is allowed, or an empty string.
QString readViewOptions(const QCommandLineParser& parser, RenderRequest& r);

// --copies and --strip LEVELS, read the same way once -o and --previous are:
// a whole PNG of the level with its copies coloured, or of the levels side by side.
QString readShowOptions(const QCommandLineParser& parser, RenderRequest& r);

}  // namespace trevanos
