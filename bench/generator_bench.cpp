// The work around a pupil's generator near a million strokes, the Peano
// curve at level 7 (531441 strokes) and the Minkowski sausage at level 8
// (2097152): counting the strokes without drawing them, the placement and
// the numbers. Drawing them is timed with the figures, in surfaces_bench.

#include <benchmark/benchmark.h>
#include <string>

#include "generator/generator_curve.h"
#include "generator/generator_numbers.h"
#include "preset_file.h"

namespace {

using namespace trevanos;

struct Case {
    const char* file;
    int nivel;
};

constexpr Case kCases[] = {{"peano.json", 7}, {"minkowski.json", 8}};

void countStrokes(benchmark::State& state, const Case& c)
{
    const Generator g = loadPreset(c.file);
    for (auto _ : state)
        benchmark::DoNotOptimize(highestLevel(g));
}

void place(benchmark::State& state, const Case& c)
{
    const Generator g = loadPreset(c.file);
    for (auto _ : state)
        benchmark::DoNotOptimize(placementOf(g).scale);
}

void numbers(benchmark::State& state, const Case& c)
{
    const Generator g = loadPreset(c.file);
    for (auto _ : state)
        benchmark::DoNotOptimize(generatorNumbers(g).levels.size());
}

}  // namespace

int main(int argc, char** argv)
{
    for (const Case& c : kCases) {
        const std::string name = std::string(c.file).substr(0, std::string(c.file).find('.')) + "/nivel" +
                                 std::to_string(c.nivel);
        benchmark::RegisterBenchmark((name + "/highest_level").c_str(), [&c](benchmark::State& s) { countStrokes(s, c); });
        benchmark::RegisterBenchmark((name + "/placement").c_str(), [&c](benchmark::State& s) { place(s, c); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/numbers").c_str(), [&c](benchmark::State& s) { numbers(s, c); })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
