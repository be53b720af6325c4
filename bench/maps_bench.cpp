// The chance game on a set of maps at the sizes a class sees: a million
// points plotted into a 1920-pixel picture, which the window wants within one
// 60 Hz frame (16,7 ms), and a hundred million counted into a 1920 × 1080
// density picture, wanted within 2 s. "frames" is the time in 60 Hz frames.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "export/maps_points.h"
#include "maps/chaos_points.h"
#include "maps/map_presets.h"

namespace {

using namespace trevanos;

constexpr double kFrameSeconds = 1.0 / 60;

// The time of one run in 60 Hz frames, beside the time itself.
void inFrames(benchmark::State& state)
{
    state.counters["frames"] = benchmark::Counter(kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate |
                                                                      benchmark::Counter::kInvert);
}

void plotMillion(benchmark::State& state)
{
    const MapSet& set = mapPresets()[static_cast<std::size_t>(state.range(0))];
    const PixelView view{1920, 1080, attractorBounds(set)};
    QImage image(view.width, view.height, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        plotPoints(image, set, 1, 1'000'000, view);
        benchmark::DoNotOptimize(image.bits());
    }
    state.SetLabel(set.name);
    inFrames(state);
}

void densityHundredMillion(benchmark::State& state)
{
    const MapSet& set = mapPresets()[static_cast<std::size_t>(state.range(0))];
    const PixelView view{1920, 1080, attractorBounds(set)};
    for (auto _ : state)
        benchmark::DoNotOptimize(chaosDensity(set, 1, 100'000'000, view).most);
    state.SetLabel(set.name);
}

BENCHMARK(plotMillion)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(densityHundredMillion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
