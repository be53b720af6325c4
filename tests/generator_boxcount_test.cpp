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
