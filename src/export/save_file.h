#pragma once

#include <QByteArray>
#include <QString>

#include "fractal/saved_file.h"
#include "language/escaped_text.h"

namespace trevanos {

// The one way the program's files reach the disk: pictures, printed pages,
// animations, worksheets and tables alike are written whole or not at all,
// and a failure is told in one line a pupil can act on, in the language spoken.

// The path as a message shows it: the system's separators, controls escaped.
QString shownPath(const QString& path);

// Writes the bytes to the file, whole or not at all. Returns an empty string
// when they were written, or else why not ("no queda sitio en el disco"); the
// system's own words follow in brackets only where ours cannot say why, as
// they are often in English whatever language the window speaks.
QString writeFile(const QByteArray& bytes, const QString& path);

// "No se pudo guardar la animación en «…»: no queda sitio en el disco." in the
// language spoken, for what the file holds, its path and the reason.
QString cannotSave(SavedFile what, const QString& path, const QString& why);

// Writes the bytes; returns an empty string, or cannotSave's sentence.
QString saveFile(const QByteArray& bytes, const QString& path, SavedFile what);

}  // namespace trevanos
