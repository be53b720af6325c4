#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "measure/figure_model.h"

namespace trevanos {

// The length of each segment of the generator, the distance between its
// ends being 1.
std::vector<double> segmentRatios(const Generator& g);

// The similarity dimension of a generator's fractal: the D with
// Σ rᵢᴰ = 1 over the replaced segments (plain or mirrored); kept segments are
// drawn but are not copies of the figure, so they are in neither N nor the
// sum. With one ratio r for all N pieces it is log N / log(1/r).
struct GeneratorDimension {
    std::optional<double> value;
    int pieces = 0;           // N, the replaced segments
    bool oneRatio = false;
    double ratio = 0;         // the one ratio, where there is one
    std::string equation;     // "4·(1/3)ᴰ = 1", "2·(1/3)ᴰ + (1/2)ᴰ = 1"
    std::string solution;     // "D = log 4 / log 3 ≈ 1,2619", "D ≈ 1,2619"
    std::string noDimension; // why there is none, where there is none
};

GeneratorDimension dimensionOf(const Generator& g);

// The D with Σ rᵢᴰ = 1, for 0 < rᵢ < 1 and at least one ratio: the sum falls
// as D grows, so it is bracketed and halved to 1e-13.
double solveDimension(const std::vector<double>& ratios);

// The same dimension in the built-in figures' terms, for their table and
// CSV: N copies s times smaller. With several ratios s is the one ratio
// that would give the same dimension, N^(1/D).
Similarity similarityOf(const GeneratorDimension& d);

}  // namespace trevanos
