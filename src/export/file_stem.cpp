/*
 * Turns the fractal's FileStemWords into a stem: with a level, the name-and-level stem; otherwise
 * the translated kind, a "-", then the name's stem.
 */
#include "export/file_stem.h"

#include <QCoreApplication>

#include "export/figure_names.h"

namespace trevanos {

QString fileStem(const Fractal& fractal, SavedFile what, int nivel)
{
    const FileStemWords words = fractal.fileStem(what, nivel);
    if (words.nivel)
        return fractalFileStem(fractal, *words.nivel);
    return QCoreApplication::translate("Saving", words.holds) + QLatin1Char('-') + fileStemOf(fractalName(fractal));
}

}  // namespace trevanos
