#pragma once

#include <QString>

namespace trevanos {

// Text that came from outside (a file, a path, a name, an argument) as the
// program shows it anywhere: in a message box, on the terminal, in a caption.
// Control characters become \n, \t, \r, \xNN; invisible format characters
// (bidi overrides, zero-width spaces, the byte order mark) and line and
// paragraph separators become \uNNNN or \U00NNNNNN, so that a strange name
// can neither break a line, reach the terminal as a command, reorder what
// follows it nor hide a letter. The joiners that scripts need inside words
// (U+200C, U+200D) stay. Widgets still show the result as plain text: it may
// hold "<" and "&".
QString escapedControls(const QString& text);

}  // namespace trevanos
