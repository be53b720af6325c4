#include <gtest/gtest.h>

#include <string>

#include "generator/generator_boxcount.h"
#include "generator/generator_curve.h"
#include "generator/generator_numbers.h"
#include "generator_support.h"

using namespace trevanos;

// The lab's estimate on a pupil's figure at its highest level comes near the
// similarity dimension. The dragon and the Lévy curve fill a region whose
// edge is itself a fractal: on a mask of 4096 pixels their local slopes reach
// only 1,89, the edge pulling the larger boxes down, so they are held to
// 0,2 (the Lévy curve's copies also overlap, from level 5 on).
TEST(GeneratorBoxCount, NearTheSimilarityDimensionForEveryPreset)
{
    for (const char* file : kPresetFiles) {
        const Generator g = preset(file);
        const GeneratorNumbers numbers = generatorNumbers(g);
        ASSERT_TRUE(numbers.dimension.value) << file;
        const std::string name = file;
        const double within = name == "dragon.json" || name == "levy.json" ? 0.2 : 0.1;
        const BoxCountResult r = boxCountGenerator(g, highestLevel(g), 4096);
        EXPECT_NEAR(r.fit.slope, *numbers.dimension.value, within) << file;
        EXPECT_GE(r.fit.points, 3) << file;
    }
}

// The lab fits where the shifted grids agree best, as for the built-in
// figures: within 0,1 of the similarity dimension on every preset whose
// copies do not overlap (the dragon, whose region's edge pulls the larger
// boxes down, within 0,2); where they overlap the dimension is only an upper
// bound, and the slope stays under it.
TEST(GeneratorBoxCount, TheLabsSteadiestRangeNearTheSimilarityDimension)
{
    for (const char* file : kPresetFiles) {
        const Generator g = preset(file);
        const GeneratorNumbers numbers = generatorNumbers(g);
        const double d = *numbers.dimension.value;
        const int nivel = highestLevel(g);
        double pixelsPerTwip = 0;
        const BoxMask mask = generatorMask(g, nivel, 4096, &pixelsPerTwip);
        const BoxCountResult r = boxCountGeneratorMask(mask, pixelsPerTwip, g, nivel);
        if (numbers.overlap.found())
            EXPECT_LT(r.fit.slope, d + 0.1) << file;
        else
            EXPECT_NEAR(r.fit.slope, d, std::string(file) == "dragon.json" ? 0.2 : 0.1) << file;
        EXPECT_TRUE(r.steadied) << file;
        EXPECT_GE(r.fit.points, 3) << file;
    }
}
