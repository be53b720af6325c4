#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "figures/figure_table.h"

namespace trevanos {

// The measures of a figure taken from the strokes the program draws at that
// level, through a measuring canvas: lengths in whole twips, as drawn, so the
// rounding of every move shows against the exact values.
struct DrawnMeasures {
    std::int64_t strokes = 0;  // strokes in the pen's colour, every time drawn
    std::int64_t pieces = 0;
    double piece = 0;         // the shortest piece
    double total = 0;
    std::optional<double> area;
};

DrawnMeasures measureDrawn(const Figure& figure, int nivel);

// Why the measures as drawn differ from the exact ones, in Spanish sentences
// marked for translation in the context "Medidas": the rounding of every
// length to whole twips, and for the snowflake why the drawing shrinks at its
// top levels, where a class would otherwise read that its area does.
// No figure: a pupil's generator.
std::vector<std::string> drawnNote(const Figure* figure);

}  // namespace trevanos
