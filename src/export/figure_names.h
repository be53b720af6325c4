#pragma once

#include <QString>
#include <string>

#include "common/int16.h"
#include "figures/figure_table.h"
#include "fractal/fractal.h"

namespace trevanos {

// The caption of the figure's option button in the language spoken, "&"
// before its access key ("Curva dragó&n").
QString figureCaption(const Figure& figura);

// What any fractal is called, in the language spoken, without an access key's
// "&": "Curva dragón", "Mi copo".
QString fractalName(const Fractal& fractal);
QString fractalName(const FractalName& name);

// The name that books give a figure whose own name differs from it, in the
// language spoken ("isla cuadrática de Koch" for "Curva de Mandelbrot"), or
// empty where the figure's name is the books' own.
QString figureBooksName(const Figure& figura);

// The figure's name with the books' beside it where they differ: "Curva de
// Mandelbrot (isla cuadrática de Koch)", "Curva dragón". Where a pupil reads
// about the figure: Medidas, the worksheet and the option's tooltip.
QString figureNameForReaders(const Figure& figura);
// The same for any fractal: a pupil's is called by its name alone.
QString fractalNameForReaders(const Fractal& fractal);

// "Curva dragón, nivel 10" in the language spoken: what a screen reader says
// of the canvas, what a printed page says under the figure and a picture's title.
QString fractalAndLevel(const Fractal& fractal, int nivel);

// A file name without its ending, from the same words: lower case, accents
// and other marks dropped, words joined by "-" ("curva-dragon-nivel-10",
// "corba-del-drac-nivell-10").
QString fractalFileStem(const Fractal& fractal, int nivel);

// The words a figure is called by outside its option button: the caption as
// read aloud and printed, without the access key's "&" ("Curva dragón").
QString figureName(const Figure& figura);

// fractalAndLevel and fractalFileStem of a built-in figure.
QString figureAndLevel(const Figure& figura, Int16 nivel);
QString figureFileStem(const Figure& figura, Int16 nivel);

// The same file name from any words ("Mi copo, nivel 3" gives "mi-copo-nivel-3"),
// by fileStemFrom (generator/stem_of_words.h).
QString fileStemOf(const QString& words);

// The other way: a name from a file's ("mi-copo.json" gives "Mi copo"), within
// the letters a generator's or a set of maps' name may have.
std::string nameOfFile(const QString& path);

}  // namespace trevanos
