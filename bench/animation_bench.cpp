// Watching a figure grow.
//
// Frame: what one frame of "Ver la construcción" draws on a 3840 x 2160
// canvas (the figure canvas filling the height of a 4K screen): the next share
// of strokes at the speed the window starts with for that figure (the whole
// figure in about ten seconds) or at the fastest speed, replayed through the
// canvas's surface that rasterises and keeps each call, then the held lines
// drawn as the screen asks for the picture. Frames at 60 Hz leave 16.7 ms; the
// goal for the drawing is under 4 ms.
//
// Gif: the whole GIF of a figure at its top level, 5 s at 25 fps, with its size.
// The goal: under 2 s and at most 3 MB.
//
// Run by hand in a Release build: build/bench/animation_bench

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <optional>

#include "animation/construction.h"
#include "animation/frame_schedule.h"
#include "canvas/twips.h"
#include "figures/figure_table.h"
#include "raster/raster_surface.h"
#include "raster/canvas_surface.h"
#include "export/figure_animation.h"

namespace {

using namespace trevanos;

constexpr int kScreenWidth = 3840;
constexpr int kScreenHeight = 2160;
constexpr double kRefreshHz = 60.0;

std::unique_ptr<RasterSurface> screenView()
{
    const double scale = kScreenHeight / (static_cast<double>(kFigureCanvasHeight) / kTwipsPerPixel);
    return std::make_unique<RasterSurface>(static_cast<int>(std::lround(kScreenWidth * kTwipsPerPixel / scale)),
                                           static_cast<int>(std::lround(kScreenHeight * kTwipsPerPixel / scale)),
                                           scale, kCanvasGrey, kRed);
}

// args: figure code, level, 1 for the fastest speed.
void Frame(benchmark::State& state)
{
    const Figure& figura = *figureByCode(static_cast<int>(state.range(0)));
    const Int16 nivel(static_cast<int>(state.range(1)));
    const Construction whole = Construction::of(figura, nivel, false);
    ConstructionSpeed speed;
    speed.fitTo(whole.strokes());
    if (state.range(2) != 0)
        for (int i = 0; i < 20; ++i)
            speed.faster();
    const auto share = static_cast<std::size_t>(std::ceil(speed.strokesPerSecond() / kRefreshHz));

    CanvasSurface canvas(screenView(), kRed);
    std::optional<Construction> c;
    std::size_t frames = 0;
    for (auto _ : state) {
        if (!c || c->finished()) {
            state.PauseTiming();
            c.emplace(whole);
            c->showUpTo(canvas, 0);
            state.ResumeTiming();
        }
        c->showUpTo(canvas, c->shown() + share);
        benchmark::DoNotOptimize(canvas.view().pixel(0, 0));
        ++frames;
    }
    state.counters["strokes_per_frame"] = static_cast<double>(share);
    state.counters["frames_for_figure"] = std::ceil(static_cast<double>(whole.strokes()) / static_cast<double>(share));
    state.SetLabel(std::string(figura.name));
}

BENCHMARK(Frame)
    ->ArgNames({"figure", "level", "fastest"})
    ->Args({7, 7, 0})
    ->Args({7, 7, 1})
    ->Args({4, 9, 0})
    ->Args({4, 9, 1})
    ->Args({3, 14, 0})
    ->Args({0, 7, 0})
    ->Args({6, 9, 0})
    ->Unit(benchmark::kMillisecond);

void Gif(benchmark::State& state)
{
    const Figure& f = *figureByCode(static_cast<int>(state.range(0)));
    AnimationRequest r;
    r.figura = f.id;
    r.nivel = Int16(f.maximum);
    r.seconds = 5.0;
    r.fps = 25;
    QByteArray bytes;
    for (auto _ : state)
        bytes = figureGif(r);
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
    state.SetLabel(std::string(f.name));
}

BENCHMARK(Gif)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
