#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "generator/generator_dimension.h"
#include "generator/generator_overlap.h"
#include "measure/measure_table.h"

namespace trevanos {

// Pieces of one length in a level, the initiator's side being 1.
struct PieceLength {
    double length = 0;
    std::int64_t count = 0;
    std::optional<ExactValue> exact;  // in units of l, where it could be told
};

struct GeneratorLevel {
    int nivel = 0;
    std::int64_t pieces = 0;
    std::vector<PieceLength> lengths;  // the distinct lengths, shortest first
    double total = 0;
    std::optional<ExactValue> exactTotal;
    // By the shoelace formula on the level's own points, in units of l²,
    // where the figure is a closed curve that does not run over itself.
    std::optional<double> area;
    std::optional<ExactValue> exactArea;
};

struct GeneratorNumbers {
    std::vector<GeneratorLevel> levels;  // 1..highestLevel
    GeneratorDimension dimension;
    Overlap overlap;
    std::string noArea;  // why there is no area, where there is none
};

GeneratorNumbers generatorNumbers(const Generator& g);

// The numbers as the built-in figures' table, so that the same window and
// CSV columns show them: l is the initiator's side in twips as drawn.
MeasureTable generatorTable(const Generator& g, const GeneratorNumbers& numbers, double l);

}  // namespace trevanos
