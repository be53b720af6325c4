#include "fractal/fractal.h"

#include "canvas/translatable.h"

namespace trevanos {

// One rule for every kind: a file showing one level is named by the fractal
// and the level, one holding several by what it holds and the fractal.
FileStemWords Fractal::fileStem(SavedFile what, int nivel) const
{
    switch (what) {
    case SavedFile::Worksheet:
        //: The start of a worksheet's file name: one word, lower case, no accents.
        return {QT_TRANSLATE_NOOP("Saving", "hoja"), std::nullopt};
    case SavedFile::Table:
        //: The start of the file name of the table of measures: one word, lower case, no accents.
        return {QT_TRANSLATE_NOOP("Saving", "medidas"), std::nullopt};
    case SavedFile::Picture:
    case SavedFile::Animation:
        break;
    }
    return {nullptr, nivel};
}

}  // namespace trevanos
