#pragma once

#include <QString>
#include <QStringList>

#include "render_request.h"

namespace trevanos {

// The request the command line makes, or why it makes none.
struct ParsedArguments {
    RenderRequest request;
    QString error;  // one line naming what is wrong and what is allowed; empty when fine
    bool exitNow = false;  // --help or --version: print message and stop
    QString message;
};

// Reads the command line (program name first). Never exits the process.
ParsedArguments parseRenderArguments(const QStringList& arguments);

}  // namespace trevanos
