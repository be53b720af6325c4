#include "fractal/fractal.h"

#include <algorithm>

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

void drawWhole(Surface& canvas, const ShownFractal& shown)
{
    const std::shared_ptr<const Fractal> fractal = shown.fractal;
    const int nivel = shown.nivel;
    const bool previous = shown.previous && nivel > 1;
    const long long pieces = fractal->drawnPieces(nivel) + (previous ? fractal->drawnPieces(nivel - 1) : 0);
    canvas.drawWhole([fractal, nivel, previous](Surface& s) { fractal->draw(s, nivel, previous); },
                     static_cast<std::size_t>(std::max(pieces, 0LL)));
}

}  // namespace trevanos
