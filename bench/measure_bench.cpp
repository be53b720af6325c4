// The box counter at each figure's top level on the largest mask the lab
// uses, split into drawing the mask and counting its boxes, and the table the
// "Medidas" window shows when it opens.
#include <benchmark/benchmark.h>

#include "figures/figure_table.h"
#include "measure/box_count.h"
#include "measure/box_mask.h"
#include "measure/measure_table.h"

using namespace trevanos;

namespace {

// Mask side in pixels, used by every benchmark below so that all of them work on the same size of
// grid.
constexpr int kSide = 4096;

// Times drawing the mask and counting it together, at the figure's top level; DoNotOptimize keeps
// the call from being removed.
void BM_BoxCountTopLevel(benchmark::State& state)
{
    // range(0) indexes kFigures without a check, so every argument registered below must be a
    // valid index.
    const Figure& f = kFigures[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(f.name));
    for (auto _ : state)
        benchmark::DoNotOptimize(boxCountFigure(f, f.maximum, kSide));
}

void BM_DrawMask(benchmark::State& state)
{
    const Figure& f = kFigures[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(f.name));
    for (auto _ : state)
        benchmark::DoNotOptimize(drawMask(f, f.maximum, kSide));
}

void BM_CountBoxes(benchmark::State& state)
{
    const Figure& f = kFigures[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(f.name));
    // Drawn once, outside the timed loop, so only countBoxes is measured.
    const BoxMask mask = drawMask(f, f.maximum, kSide);
    for (auto _ : state)
        benchmark::DoNotOptimize(countBoxes(mask));
}

// The shifted-grid experiment: eight grids.
void BM_ShiftedGrids(benchmark::State& state)
{
    const Figure& f = kFigures[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(f.name));
    // One mask shared by all the shifted counts, so only the counting is timed.
    const BoxMask mask = drawMask(f, f.maximum, kSide);
    for (auto _ : state)
        for (const GridShift s : experimentShifts())
            benchmark::DoNotOptimize(countBoxesShifted(mask, s));
}

void BM_MeasureTable(benchmark::State& state)
{
    const Figure& f = kFigures[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(f.name));
    for (auto _ : state)
        benchmark::DoNotOptimize(measureTable(f));
}

}  // namespace

// The combined count, the mask and the table run for indices 0 to 7; counting alone and the
// shifted grids run only for 0 and 7.
BENCHMARK(BM_BoxCountTopLevel)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawMask)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountBoxes)->Arg(0)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShiftedGrids)->Arg(0)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureTable)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
