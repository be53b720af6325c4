#pragma once

#include <memory>

#include "fractal/fractal.h"
#include "render_request.h"

// Each kind of output of trevanos-render. They return the process's exit code
// and, on failure, have printed one line on stderr and left no file behind.
namespace trevanos {

int traceFigure(const RenderRequest& r);
int traceExplanation(const RenderRequest& r);
int renderFigureImage(const RenderRequest& r);
// Any fractal's picture as -o asks for it: a PNG (of the part --zoom and
// --center choose), an SVG or a PDF page, in the request's language.
int renderFractalImage(const Fractal& fractal, const RenderRequest& r);
int renderExplanationImage(const RenderRequest& r);
int renderWindowImage(const RenderRequest& r);
int printMeasures(const RenderRequest& r);
int printBoxCount(const RenderRequest& r);
// The table of any fractal as CSV, for programs: the same in every language.
int printMeasuresCsv(const Fractal& fractal);
// The table of any fractal as the window's "Copiar tabla" copies it, in the request's language.
int printMeasuresTabs(const Fractal& fractal, const RenderRequest& r);
// Any fractal's box count as --boxcount prints it, on the deepest level up to
// the one asked for that a count takes in time, which a line on stderr names
// where it is not the one asked for.
int printBoxCount(const Fractal& fractal, const RenderRequest& r);
int writeWorksheet(const RenderRequest& r);
// Any fractal's worksheet as --worksheet asks for it, made in the request's
// language and saved to its output.
int writeWorksheet(std::shared_ptr<const Fractal> fractal, const RenderRequest& r);
// A pupil's generator, for any mode (generator_modes.cpp).
int renderGenerator(const RenderRequest& r);
// A set of maps, for any mode (maps_modes.cpp).
int renderMaps(const RenderRequest& r);
// "Juego del caos", its points or its worksheet (chaos_modes.cpp).
int renderChaos(const RenderRequest& r);
int renderAnimation(const RenderRequest& r);
// What the projector writes over any fractal at the request's level (its
// caption, its numbers and its keys), or the names the window offers for
// its files, in the request's language (classroom_texts_mode.cpp).
int printClassroomTexts(const RenderRequest& r, std::shared_ptr<const Fractal> fractal);

}  // namespace trevanos
