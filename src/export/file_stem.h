#pragma once

#include <QString>

#include "fractal/fractal.h"

namespace trevanos {

// A file name without its ending for a file of the fractal, in the language
// spoken, by the one rule for every kind (Fractal::fileStem):
// "curva-dragon-nivel-10", "medidas-curva-dragon", "hoja-mi-copo".
QString fileStem(const Fractal& fractal, SavedFile what, int nivel);

}  // namespace trevanos
