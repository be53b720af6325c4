#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QString>
#include <optional>

#include "canvas/surface.h"
#include "canvas/twips.h"
#include "common/int16.h"
#include "figures/figure_table.h"
#include "fractal/fractal.h"

namespace trevanos {

// The figure canvas as a picture file, the whole of it, for any kind of
// fractal. It is drawn again through the fractal's own drawing, as on screen,
// so a picture shows exactly the strokes the window shows for that fractal and
// level, and the same pixels as `trevanos-render -o`.

// previous shows the level before too, as the window does with "Comparar con
// el nivel anterior" on.

// One pixel for every 15 twips, times the scale, on the canvas's light grey.
QImage fractalImage(const Fractal& fractal, int nivel, double scale = 1.0, bool previous = false);

// A part of the canvas, zoom times larger, with the twip point `center` at
// the picture's middle pixel, in a picture of the same size as fractalImage's.
// Wide pens keep their width, as in the window's zoomed view.
QImage fractalViewImage(const Fractal& fractal, int nivel, double scale, double zoom, QPointF center,
                        bool previous = false);

// An SVG in twips, titled with the fractal and level, on white, from the vector
// writer: strokes joined into paths, fills into rectangles, a hairline pen
// (picture/vector_drawing.h).
QByteArray fractalSvg(const Fractal& fractal, int nivel, bool previous = false);

// A PDF of one A4 page: the canvas at its size on the screen, 1440 twips to
// the inch, centred, and the caption "Curva dragón, nivel 10" under it, the
// same page that printing gives (export/figure_page.h).
QByteArray fractalPdf(const Fractal& fractal, int nivel, bool previous = false);

// The same for a built-in figure.
QImage figureImage(const Figure& figura, Int16 nivel, double scale = 1.0, bool previous = false);
QByteArray figureSvg(const Figure& figura, Int16 nivel, bool previous = false);
QByteArray figurePdf(const Figure& figura, Int16 nivel, bool previous = false);

// The eight figures in the order of their buttons, four to a row with a white
// line between them, each as figureImage draws it at nivel or at its highest
// level: a sheet to compare them at one level.
QImage figuresImage(Int16 nivel, double scale = 1.0, bool previous = false);

enum class PictureFormat { Png, Svg, Pdf };

// ".png", ".svg" or ".pdf".
QString pictureEnding(PictureFormat format);

// The format a file name's ending asks for, in any case; none for another ending.
std::optional<PictureFormat> pictureFormatOf(const QString& path);

// The path with the ending of the format chosen: one already there is kept, a
// name with none gets it, and the other format's ending is replaced.
QString withPictureEnding(const QString& path, PictureFormat format);

// Writes the fractal as a PNG, an SVG or a PDF, by the path's ending. The file
// appears whole or not at all. Returns an empty string when it was written, or
// else a sentence in the language spoken naming the path and the reason.
QString saveFractal(const Fractal& fractal, int nivel, const QString& path, bool previous = false);

// Writes a picture already made, such as a zoomed view, as a PNG, in the same
// way and with the same sentences.
QString saveImageAs(const QImage& image, const QString& path);

}  // namespace trevanos
