// "Juego del caos": a million moves played, and a million points plotted into
// a board of the window's size, each against a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <array>

#include "chaos/chaos_game.h"
#include "chaos/chaos_picture.h"
#include "chaos/chaos_presets.h"

namespace {

using namespace trevanos;

constexpr double kFrameMs = 1000.0 / 60;
constexpr std::array<Rgb, 3> kPalette{{{0, 114, 178}, {230, 159, 0}, {0, 158, 115}}};

// The time of one iteration in 60 Hz frames: below 1 fits in one frame.
void report(benchmark::State& state)
{
    state.counters["frames"] = benchmark::Counter(kFrameMs / 1000, benchmark::Counter::kIsIterationInvariantRate |
                                                                       benchmark::Counter::kInvert);
}

void playMillion(benchmark::State& state)
{
    for (auto _ : state) {
        ChaosGame game(presetSetup(ChaosPreset::Triangle), 1);
        game.play(1'000'000);
        benchmark::DoNotOptimize(game.dots().data());
    }
    report(state);
}
BENCHMARK(playMillion)->Unit(benchmark::kMillisecond)->UseRealTime();

void plotMillion(benchmark::State& state)
{
    ChaosGame game(presetSetup(ChaosPreset::Triangle), 1);
    game.play(1'000'000);
    const ChaosFrame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), game.targets());
    for (auto _ : state) {
        ChaosPicture picture(frame, kWhite, static_cast<int>(state.range(2)));
        picture.follow(game.dots(), kPalette);
        benchmark::DoNotOptimize(picture.pixels().data());
    }
    report(state);
}
// The board of the window at its first size, and maximised on 1920 x 1080.
BENCHMARK(plotMillion)->Args({760, 780, 2})->Args({1140, 1030, 3})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
