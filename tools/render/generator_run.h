#pragma once

#include <QStringList>

namespace trevanos {

// Whether the command line asks for a pupil's generator (--generator FILE)
// in place of a figure.
bool asksForGenerator(const QStringList& arguments);

// Reads the rest of the command line for the generator and makes what it
// asks for: a picture (-o x.png|svg|pdf|gif at --level L), its table of
// measures (--measures [--csv]) or its box count (--boxcount). Returns the
// exit code; on failure one line has gone to stderr and no file is left.
int runGenerator(const QStringList& arguments);

}  // namespace trevanos
