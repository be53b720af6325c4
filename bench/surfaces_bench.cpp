// Every figure at its highest level, drawn the way the window redraws it
// (clear, then the driver) into three surfaces: one that discards every call,
// the raster surface and QPainter on an image of the same size. After the runs
// a table gives raster / discard and QPainter / raster for each figure, with
// the goals: the carpet's raster drawing within 3x of discarding and 20x faster
// than QPainter; every figure's raster drawing 10x faster than QPainter. A last
// ratio leaves out the figure's own work, which the discarding run measures:
// how much faster the raster surface is than QPainter at the drawing calls.
//
// Heap allocations are counted by replacing operator new; the raster surface
// must make none while it draws.

#include <QGuiApplication>
#include <QImage>
#include <atomic>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/null_surface.h"
#include "picture/painter_surface.h"
#include "raster/raster_surface.h"
#include "common/int16.h"
#include "figures/figure_table.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace trevanos;

constexpr int kCanvasWidth = 8535;
constexpr int kCanvasHeight = 6100;

enum class Kind { Discard, Raster, Painter };
constexpr const char* kKindNames[] = {"discard", "raster", "qpainter"};

// Counts the drawing calls a figure makes.
class CountingSurface final : public Surface {
public:
    long calls = 0;

protected:
    void onClear() override {}
    void onDot(float, float, Ink) override { ++calls; }
    void onLine(float, float, float, float, Ink) override { ++calls; }
    void onPrint(std::string_view, PrintMode) override {}
};

void redraw(Surface& canvas, const Figure& figure)
{
    Int16 rumbo = 0;
    canvas.cls();
    drawFigure(figure, canvas, rumbo, figure.maximum);
}

void drawFigureInto(benchmark::State& state, const Figure& figure, Kind kind)
{
    CountingSurface counter;
    redraw(counter, figure);

    NullSurface discard(kRojo);
    RasterSurface raster(kCanvasWidth, kCanvasHeight, 1.0, kGrisLienzo, kRojo);
    QImage image(raster.widthPixels(), raster.heightPixels(), QImage::Format_RGB32);
    PainterSurface painter(image, QSizeF(kCanvasWidth, kCanvasHeight), 15.0, kGrisLienzo, kRojo);
    Surface& canvas = kind == Kind::Discard ? static_cast<Surface&>(discard)
                      : kind == Kind::Raster ? static_cast<Surface&>(raster)
                                             : static_cast<Surface&>(painter);
    redraw(canvas, figure);  // warm the caches and QPainter's state

    const long before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        redraw(canvas, figure);
        benchmark::ClobberMemory();
    }
    const long allocated = allocations.load(std::memory_order_relaxed) - before;
    state.counters["calls"] = static_cast<double>(counter.calls);
    state.counters["allocs/drawing"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    state.counters["ns/call"] = benchmark::Counter(static_cast<double>(counter.calls),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

// Keeps each run's time per drawing and prints the ratios after the usual output.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the fastest stands for the figure: on a busy machine
        // the others measure the machine as much as the drawing.
        for (const Run& run : runs) {
            const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !fastest))
                continue;
            const std::string& name = run.run_name.function_name;  // e.g. "alfombra/raster"
            const auto slash = name.find('/');
            times_[name.substr(0, slash)][name.substr(slash + 1)] = run.GetAdjustedCPUTime();  // ms
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-11s %12s %12s %12s %11s %13s %13s  %s\n", "figure", "discard", "raster", "qpainter",
                    "raster/dsc", "qpainter/ras", "surface only", "goals");
        for (const Figure& f : kFiguras) {
            const std::string name(f.name);
            auto& t = times_[name];
            if (t.size() < 3)
                continue;
            const double slowdown = t["raster"] / t["discard"];
            const double speedup = t["qpainter"] / t["raster"];
            // The drawing calls alone, without the figure's own work (for the
            // turtle's figures mostly its sine and cosine), which both include.
            const double surfaces = (t["qpainter"] - t["discard"]) / (t["raster"] - t["discard"]);
            const bool carpet = f.code == 7;
            const bool met = speedup >= (carpet ? 20.0 : 10.0) && (!carpet || slowdown <= 3.0);
            std::printf("%-11s %9.3f ms %9.3f ms %9.3f ms %10.2fx %12.1fx %12.1fx  %s\n", name.c_str(), t["discard"],
                        t["raster"], t["qpainter"], slowdown, speedup, surfaces, met ? "met" : "missed");
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> times_;  // per drawing
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const Figure& figure : kFiguras)
        for (Kind kind : {Kind::Discard, Kind::Raster, Kind::Painter})
            benchmark::RegisterBenchmark((std::string(figure.name) + "/" + kKindNames[static_cast<int>(kind)]).c_str(),
                                         [&figure, kind](benchmark::State& s) { drawFigureInto(s, figure, kind); })
                ->Unit(benchmark::kMillisecond)
                ->ComputeStatistics("min", [](const std::vector<double>& v) {
                    return *std::min_element(v.begin(), v.end());
                });
    // Five repetitions unless told otherwise; the table takes the fastest.
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    const auto given = [&](const char* flag) {
        return std::any_of(arguments.begin(), arguments.end(),
                           [flag](const char* a) { return std::string_view(a).starts_with(flag); });
    };
    if (!given("--benchmark_repetitions")) {
        arguments.insert(arguments.begin() + 1, repetitions.data());
        if (!given("--benchmark_report_aggregates_only"))
            arguments.insert(arguments.begin() + 2, aggregates.data());
    }
    argc = static_cast<int>(arguments.size());
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
