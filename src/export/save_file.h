#pragma once

#include <QByteArray>
#include <QString>

namespace trevanos {

// The one way the program's files reach the disk: pictures, printed pages,
// animations, worksheets and tables alike are written whole or not at all,
// and a failure is told in one Spanish line a pupil can act on.

// The path as a message shows it: the system's separators, and control
// characters as \n, \t or \xNN, so a strange name cannot break the line.
QString shownPath(const QString& path);

// Writes the bytes to the file, whole or not at all. Returns an empty string
// when they were written, or else why not ("no queda sitio en el disco"),
// with the system's own words in brackets.
QString writeFile(const QByteArray& bytes, const QString& path);

// "No se pudo guardar la animación en «…»: no queda sitio en el disco." for
// what ("la imagen", "la animación", …), the path and the reason.
QString cannotSave(const QString& what, const QString& path, const QString& why);

// Writes the bytes; returns an empty string, or cannotSave's sentence.
QString saveFile(const QByteArray& bytes, const QString& path, const QString& what);

}  // namespace trevanos
