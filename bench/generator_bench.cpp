// A pupil's generator at the level that comes nearest a million strokes:
// the Peano curve at level 7 (531441 strokes) and the Minkowski sausage at
// level 8 (2097152), drawn the way the window will draw them (clear, then
// the level's absolute lines) into the raster surface at scale 1 and into a
// 3840 x 2160 view of the whole canvas, as on a 4K projector. Counting the
// strokes without drawing, the placement and the numbers are timed beside.

#include <QGuiApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>
#include <string>

#include "canvas/twips.h"
#include "generator/generator_curve.h"
#include "generator/generator_file.h"
#include "generator/generator_numbers.h"
#include "raster/raster_surface.h"

namespace {

using namespace trevanos;

constexpr int kScreenWidth = 3840;
constexpr int kScreenHeight = 2160;

struct Case {
    const char* file;
    int nivel;
};

constexpr Case kCases[] = {{"peano.json", 7}, {"minkowski.json", 8}};

Generator load(const char* file)
{
    std::ifstream in(std::string(TREVANOS_GENERATORS) + "/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    GeneratorRead read = readGenerator(text.str());
    if (!read.generator)
        throw std::runtime_error(read.message);
    return *read.generator;
}

void timeDrawing(benchmark::State& state, const Case& c, RasterSurface& surface)
{
    const Generator g = load(c.file);
    const Placement place = placementOf(g);
    for (auto _ : state) {
        surface.cls();
        drawGenerator(g, c.nivel, place, surface);
        benchmark::DoNotOptimize(surface.pixels().pixels.data());
    }
    state.counters["strokes"] = static_cast<double>(strokesAt(g, c.nivel));
    state.counters["strokes/s"] = benchmark::Counter(static_cast<double>(strokesAt(g, c.nivel)),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}

void drawAtScale1(benchmark::State& state, const Case& c)
{
    RasterSurface raster(kFigureCanvasWidth, kFigureCanvasHeight, 1.0, kGrisLienzo, kRojo);
    timeDrawing(state, c, raster);
}

void drawOn4k(benchmark::State& state, const Case& c)
{
    const double scale = std::min(double{kScreenWidth} * kTwipsPerPixel / kFigureCanvasWidth,
                                  double{kScreenHeight} * kTwipsPerPixel / kFigureCanvasHeight);
    RasterSurface screen(PixelSize{kScreenWidth, kScreenHeight}, scale, ViewOrigin{0, 0}, kGrisLienzo, kRojo);
    timeDrawing(state, c, screen);
}

void countStrokes(benchmark::State& state, const Case& c)
{
    const Generator g = load(c.file);
    for (auto _ : state)
        benchmark::DoNotOptimize(highestLevel(g));
}

void place(benchmark::State& state, const Case& c)
{
    const Generator g = load(c.file);
    for (auto _ : state)
        benchmark::DoNotOptimize(placementOf(g).scale);
}

void numbers(benchmark::State& state, const Case& c)
{
    const Generator g = load(c.file);
    for (auto _ : state)
        benchmark::DoNotOptimize(generatorNumbers(g).levels.size());
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const Case& c : kCases) {
        const std::string name = std::string(c.file).substr(0, std::string(c.file).find('.')) + "/nivel" +
                                 std::to_string(c.nivel);
        benchmark::RegisterBenchmark((name + "/x1/raster").c_str(), [&c](benchmark::State& s) { drawAtScale1(s, c); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/4k/raster").c_str(), [&c](benchmark::State& s) { drawOn4k(s, c); })
            ->Unit(benchmark::kMillisecond);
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
