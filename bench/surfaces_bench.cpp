// Every figure at its highest level, drawn the way the window redraws it
// (clear, then the driver), into a surface that discards every call, the
// raster surface, QPainter and cairo on an image of the same size, at scale 1 and 2
// (the window on an ordinary and a dense screen); through the window's canvas
// at scale 1 and 2, keeping its calls (rows x1/canvas and x2/canvas; the
// browser page on a 1920 x 1080 screen draws at nearly scale 2, keeping
// none), and those kept calls drawn again on a new view at scale 1
// (x1/canvas_redrawn); then into 3840 x 2160 views of the raster surface at zoom 1, 8 and 64, as on a 4K projector, and as the
// projector view draws it: the figure's extent filling the screen, with the
// medium pen. After the runs two tables give the fastest time of each, and
// QPainter's and cairo's times over the raster surface's; the 4K table also gives the time
// to clear a 3840 x 2160 buffer, the floor of any redraw on this machine's
// memory, and each projector redraw as a multiple of it.
//
// A pupil's generator gets the rows at scale 1, at zoom 1 and on the
// projector, but not QPainter's, at the level nearest a million strokes: the
// Peano curve at level 7 (531441 strokes) and the Minkowski sausage at level
// 8 (2097152), drawn as the generator's window draws them, and a table of
// their own.
//
// The 4K rows at zoom 1 are drawn in one band and in two (the pool's
// threads), timed by the clock on the wall, as is a level change of the two
// generators (drawn on the window's canvas and shown) with the canvas keeping
// the calls or the generator and its level.
//
// Heap allocations are counted by replacing operator new: a redraw should
// need none, but for the few bands of a drawing cut into them.

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/null_surface.h"
#include "canvas/twips.h"
#include "common/int16.h"
#include "figures/figure_table.h"
#include "picture/painter_surface.h"
#include "raster/band_pool.h"
#include "raster/raster_surface.h"
#include "animation/figure_as_shown.h"
#include "canvas/drawing.h"
#include "raster/raster_image.h"
#include "raster/canvas_surface.h"
#include "fractal/generator_fractal.h"
#include "generator/generator_curve.h"
#include "logic/projector_frame.h"
#include "cairo_surface.h"
#include "preset_file.h"
#include "window/projector/projected_picture.h"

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

enum class Kind { Discard, Raster, Painter, Cairo };
constexpr const char* kKindNames[] = {"discard", "raster", "qpainter", "cairo"};
constexpr double kScales[] = {1.0, 2.0};

// The 4K screen and the scale at which the whole canvas fits it at zoom 1.
constexpr int kScreenWidth = 3840;
constexpr int kScreenHeight = 2160;
constexpr int kZooms[] = {1, 8, 64};
constexpr double kFitScale =
    std::min(double{kScreenWidth} * kTwipsPerPixel / kFigureCanvasWidth,
             double{kScreenHeight} * kTwipsPerPixel / kFigureCanvasHeight);
// The centre of the figure square, where a zoomed view looks.
constexpr double kSquareCentreX = 4260;
constexpr double kSquareCentreY = 3005;

// What a row draws, as the window shows it: a clear, then a figure at its
// highest level or a pupil's generator.
struct Subject {
    std::string name;
    std::function<void(Surface&)> draw;
};

Subject figureSubject(const Figure& figure)
{
    return {std::string(figure.name), [&figure](Surface& canvas) { drawFigureAsShown(canvas, figure, figure.maximum); }};
}

struct GeneratorCase {
    const char* name;
    const char* file;
    int nivel;
};
constexpr GeneratorCase kGenerators[] = {{"peano7", "peano.json", 7}, {"minkowski8", "minkowski.json", 8}};

Subject generatorSubject(const GeneratorCase& c)
{
    return {c.name, [g = loadPreset(c.file), nivel = c.nivel](Surface& canvas) { GeneratorFractal(g).draw(canvas, nivel); }};
}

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

// A raster surface may keep some of a drawing waiting until its picture is
// asked for, as the window does to show it.
void finish(Surface& canvas)
{
    if (auto* raster = dynamic_cast<RasterSurface*>(&canvas))
        benchmark::DoNotOptimize(raster->pixels().pixels.data());
    else if (auto* cairo = dynamic_cast<bench::CairoSurface*>(&canvas))
        benchmark::DoNotOptimize(cairo->finish());
}

void redraw(Surface& canvas, const Subject& subject)
{
    subject.draw(canvas);
    finish(canvas);
}

void timeRedraws(benchmark::State& state, Surface& canvas, const Subject& figure)
{
    CountingSurface counter;
    redraw(counter, figure);
    redraw(canvas, figure);  // warm the caches and QPainter's state
    const long before = allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        redraw(canvas, figure);
        benchmark::ClobberMemory();
    }
    const long allocated = allocations.load(std::memory_order_relaxed) - before;
    state.counters["calls"] = static_cast<double>(counter.calls);
    state.counters["allocs/drawing"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
}

void drawFigureInto(benchmark::State& state, const Subject& figure, Kind kind, double scale)
{
    if (kind == Kind::Discard) {
        NullSurface discard(kRed);
        timeRedraws(state, discard, figure);
        return;
    }
    RasterSurface raster(kFigureCanvasWidth, kFigureCanvasHeight, scale, kCanvasGrey, kRed);
    if (kind == Kind::Raster) {
        timeRedraws(state, raster, figure);
        return;
    }
    if (kind == Kind::Cairo) {
        bench::CairoSurface cairo(raster.widthPixels(), raster.heightPixels(), scale, kCanvasGrey, kRed);
        timeRedraws(state, cairo, figure);
        return;
    }
    QImage image(raster.widthPixels(), raster.heightPixels(), QImage::Format_RGB32);
    PainterSurface painter(image, QSizeF(kFigureCanvasWidth, kFigureCanvasHeight), kTwipsPerPixel / scale,
                           kCanvasGrey, kRed);
    timeRedraws(state, painter, figure);
}

// A full-screen view at a zoom: the whole canvas at zoom 1, the middle of the
// figure square nearer in.
void drawFigureOnScreen(benchmark::State& state, const Subject& figure, int zoom, int bands = 1)
{
    const double scale = kFitScale * zoom;
    const double twipsPerPixel = kTwipsPerPixel / scale;
    const QPointF origin = zoom == 1 ? QPointF(0, 0)
                                     : QPointF(kSquareCentreX - kScreenWidth / 2.0 * twipsPerPixel,
                                               kSquareCentreY - kScreenHeight / 2.0 * twipsPerPixel);
    RasterSurface screen(PixelSize{kScreenWidth, kScreenHeight}, scale, viewOrigin(origin), kCanvasGrey, kRed);
    if (bands == 1) {
        timeRedraws(state, screen, figure);
        return;
    }
    const Subject inBands{figure.name, [&figure, bands](Surface& canvas) {
                              static_cast<RasterSurface&>(canvas).drawInBands(bands, figure.draw);
                          }};
    timeRedraws(state, screen, inBands);
}

// What the projector does when the figure or the level changes: a picture
// of the screen's size in the frame of the figure's extent, in the pixels of
// the picture before, the canvas's calls drawn again into it.
void drawFigureProjected(benchmark::State& state, const Subject& figure)
{
    // As the canvas keeps them: its carpet's runs whole.
    Drawing drawing;
    RecordingSurface recorder(drawing, kRed, KeptRuns::Whole);
    figure.draw(recorder);
    recorder.finish();
    ExtentSurface extentOf;
    figure.draw(extentOf);
    const Extent extent = extentOf.extent();
    std::unique_ptr<ProjectedPicture> picture;
    for (auto _ : state) {
        picture = std::make_unique<ProjectedPicture>(QSize(kScreenWidth, kScreenHeight), extent, ProjectorZoom{},
                                                     PenChoice::Medium, Backdrop::Grey, std::move(picture));
        picture->draw(drawing);
        benchmark::DoNotOptimize(picture->image().constBits());
        benchmark::ClobberMemory();
    }
    state.counters["calls"] = static_cast<double>(drawing.size());
}

std::unique_ptr<RasterSurface> canvasView(double scale = 1.0)
{
    return std::make_unique<RasterSurface>(kFigureCanvasWidth, kFigureCanvasHeight, scale, kCanvasGrey, kRed);
}

// The window's canvas, as the page's too (nearly scale 2 on a 1920 x 1080
// screen): a level change drawn and kept, then shown.
void drawOnCanvas(benchmark::State& state, const Subject& figure, double scale)
{
    CanvasSurface canvas(canvasView(scale), kRed);
    for (auto _ : state) {
        redraw(canvas, figure);
        benchmark::DoNotOptimize(canvas.view().pixels().pixels.data());
        benchmark::ClobberMemory();
    }
    state.counters["calls"] = static_cast<double>(canvas.drawing().size());
}

// The kept calls drawn again on a new view, as when the window grows or zooms.
void redrawCanvas(benchmark::State& state, const Subject& figure)
{
    CanvasSurface canvas(canvasView(), kRed);
    redraw(canvas, figure);
    for (auto _ : state) {
        canvas.show(canvasView());
        benchmark::DoNotOptimize(canvas.view().pixels().pixels.data());
        benchmark::ClobberMemory();
    }
}

// A level change in the generator's window: the level drawn on the canvas,
// kept as its calls or whole (the generator and its level), and shown.
void changeLevel(benchmark::State& state, const GeneratorCase& c, bool whole)
{
    const ShownFractal shown{std::make_shared<GeneratorFractal>(loadPreset(c.file)), c.nivel, false};
    CanvasSurface canvas(canvasView(), kRed);
    for (auto _ : state) {
        if (whole)
            drawWhole(canvas, shown);
        else
            shown.fractal->draw(canvas, shown.nivel, false);
        benchmark::DoNotOptimize(rasterImage(canvas.view()).constBits());
        benchmark::ClobberMemory();
    }
    state.counters["kept calls"] = static_cast<double>(canvas.drawing().size());
}

constexpr int kThresholdLevels[] = {8, 10, 12, 14};

void bandsAtScale1(benchmark::State& state, const Figure& figure, int level, int bands)
{
    RasterSurface canvas(kFigureCanvasWidth, kFigureCanvasHeight, 1.0, kCanvasGrey, kRed);
    const std::function<void(Surface&)> draw = [&figure, level](Surface& s) {
        drawFigureAsShown(s, figure, Int16(level));
    };
    for (auto _ : state) {
        canvas.drawInBands(bands, draw);
        finish(canvas);
        benchmark::ClobberMemory();
    }
}

void clearScreen(benchmark::State& state)
{
    RasterSurface screen(PixelSize{kScreenWidth, kScreenHeight}, kFitScale, ViewOrigin{0, 0}, kCanvasGrey, kRed);
    for (auto _ : state) {
        screen.cls();
        finish(screen);
        benchmark::ClobberMemory();
    }
}

std::string scaleName(double scale)
{
    std::string name = "x";
    name += std::to_string(static_cast<int>(scale));
    return name;
}

// Keeps each run's fastest time per drawing and prints the tables after the
// usual output.
class TableReporter : public benchmark::ConsoleReporter {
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
            const std::string& name = run.run_name.function_name;  // e.g. "alfombra/x1/raster"
            const bool threads = name.find("/bands") != std::string::npos ||
                                 name.find("/level_change") != std::string::npos;
            times_[name] = threads ? run.GetAdjustedRealTime()
                                                                     : run.GetAdjustedCPUTime();  // ms
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nFastest redraw at the highest level, in ms:\n");
        std::printf("%-11s %5s %9s %9s %9s %9s %15s %12s\n", "figure", "scale", "discard", "raster", "qpainter",
                    "cairo", "qpainter/raster", "cairo/raster");
        for (const Figure& f : kFigures) {
            for (double scale : kScales) {
                const std::string key = std::string(f.name) + "/" + scaleName(scale) + "/";
                const double raster = time(key + "raster");
                const double painter = time(key + "qpainter");
                const double cairo = time(key + "cairo");
                std::printf("%-11s %5s %9.3f %9.3f %9.3f %9.3f %14.1fx %11.1fx\n", std::string(f.name).c_str(),
                            scaleName(scale).c_str(), time(key + "discard"), raster, painter, cairo,
                            raster > 0 ? painter / raster : 0.0, raster > 0 ? cairo / raster : 0.0);
            }
        }
        std::printf("\nRaster redraw on a %d x %d screen (scale %.3f at zoom 1), in ms:\n", kScreenWidth,
                    kScreenHeight, kFitScale);
        const double floor = time("clear/4k");
        std::printf("%-11s %9s %9s %9s %9s %9s %10s %12s %12s\n", "figure", "zoom 1", "1 band", "2 bands", "zoom 8",
                    "zoom 64", "projector", "x clear", "2 bands/1");
        for (const Figure& f : kFigures) {
            const std::string key = std::string(f.name) + "/4k/";
            std::printf("%-11s %9.3f %9.3f %9.3f", std::string(f.name).c_str(), time(key + "zoom1"),
                        time(key + "zoom1/bands1"), time(key + "zoom1/bands2"));
            for (int zoom : kZooms)
                if (zoom != 1)
                    std::printf(" %9.3f", time(key + "zoom" + std::to_string(zoom)));
            const double projected = time(key + "projector");
            std::printf(" %10.3f %11.1fx %12.2f\n", projected, floor > 0 ? projected / floor : 0.0,
                        ratio(key + "zoom1/bands2", key + "zoom1/bands1"));
        }
        std::printf("%-11s %9.3f  (clearing the %d x %d buffer: the floor)\n", "clear", floor, kScreenWidth,
                    kScreenHeight);
        std::printf("(\"1 band\" and \"2 bands\": the clock on the wall, %d threads in the pool; the rest the\n"
                    " caller's processor time. Two threads gain only where two cores are idle.)\n",
                    BandPool::shared().width());
        std::printf("\nA pupil's generator near a million strokes, in ms:\n");
        std::printf("%-11s %9s %9s %9s %9s %9s %9s %10s %12s\n", "generator", "strokes", "discard", "raster",
                    "canvas", "4k", "2 bands", "projector", "x clear");
        for (const GeneratorCase& c : kGenerators) {
            const std::string key = std::string(c.name) + "/";
            const double projected = time(key + "4k/projector");
            std::printf("%-11s %9lld %9.3f %9.3f %9.3f %9.3f %9.3f %10.3f %11.1fx\n", c.name,
                        static_cast<long long>(strokesAt(loadPreset(c.file), c.nivel)), time(key + "x1/discard"),
                        time(key + "x1/raster"), time(key + "x1/canvas"), time(key + "4k/zoom1"),
                        time(key + "4k/zoom1/bands2"), projected, floor > 0 ? projected / floor : 0.0);
        }
        std::printf("\nThe dragon curve on the window's canvas at scale 1, in ms by the clock on the wall:\n");
        std::printf("%-11s %9s %9s %9s %12s\n", "level", "strokes", "1 band", "2 bands", "2 bands/1");
        for (int level : kThresholdLevels) {
            const std::string key = "threshold/dragon" + std::to_string(level) + "/bands";
            std::printf("%-11d %9d %9.3f %9.3f %12.2f\n", level, 1 << level, time(key + "1"), time(key + "2"),
                        ratio(key + "2", key + "1"));
        }
        std::printf("\nA level change in the generator's window (drawn on the canvas at scale 1 and shown), in\n"
                    "ms by the clock on the wall, with the canvas keeping the calls or the generator and level:\n");
        std::printf("%-11s %9s %9s %12s\n", "generator", "calls", "whole", "whole/calls");
        for (const GeneratorCase& c : kGenerators) {
            const std::string key = std::string(c.name) + "/x1/level_change/";
            std::printf("%-11s %9.3f %9.3f %12.2f\n", c.name, time(key + "calls"), time(key + "whole"),
                        ratio(key + "whole", key + "calls"));
        }
    }

private:
    double ratio(const std::string& over, const std::string& under) const
    {
        const double below = time(under);
        return below > 0 ? time(over) / below : 0.0;
    }

    double time(const std::string& name) const
    {
        const auto it = times_.find(name);
        return it == times_.end() ? 0.0 : it->second;
    }

    std::map<std::string, double> times_;
};

benchmark::internal::Benchmark* withFastest(benchmark::internal::Benchmark* b)
{
    return b->Unit(benchmark::kMillisecond)->ComputeStatistics("min", [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    });
}

enum class Rows { All, Raster };

void registerRows(const Subject& subject, Rows rows)
{
    const auto add = [&subject](const std::string& row, std::function<void(benchmark::State&, const Subject&)> run) {
        withFastest(benchmark::RegisterBenchmark((subject.name + "/" + row).c_str(),
                                                 [subject, run](benchmark::State& s) { run(s, subject); }));
    };
    for (double scale : kScales) {
        if (rows == Rows::Raster && scale != 1.0)
            continue;
        for (Kind kind : {Kind::Discard, Kind::Raster, Kind::Painter, Kind::Cairo})
            if (rows == Rows::All || kind == Kind::Discard || kind == Kind::Raster)
                add(scaleName(scale) + "/" + kKindNames[static_cast<int>(kind)],
                    [kind, scale](benchmark::State& s, const Subject& f) { drawFigureInto(s, f, kind, scale); });
    }
    for (double scale : kScales)
        if (rows == Rows::All || scale == 1.0)
            add(scaleName(scale) + "/canvas",
                [scale](benchmark::State& s, const Subject& f) { drawOnCanvas(s, f, scale); });
    add("x1/canvas_redrawn", redrawCanvas);
    for (int zoom : kZooms)
        if (rows == Rows::All || zoom == 1)
            add("4k/zoom" + std::to_string(zoom),
                [zoom](benchmark::State& s, const Subject& f) { drawFigureOnScreen(s, f, zoom); });
    // Threads are timed by the clock on the wall: the other thread's time is
    // not the caller's.
    for (int bands : {1, 2})
        withFastest(benchmark::RegisterBenchmark((subject.name + "/4k/zoom1/bands" + std::to_string(bands)).c_str(),
                                                 [subject, bands](benchmark::State& s) {
                                                     drawFigureOnScreen(s, subject, 1, bands);
                                                 }))
            ->UseRealTime();
    add("4k/projector", drawFigureProjected);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const Figure& figure : kFigures)
        registerRows(figureSubject(figure), Rows::All);
    for (const GeneratorCase& c : kGenerators) {
        registerRows(generatorSubject(c), Rows::Raster);
        for (bool whole : {false, true})
            withFastest(benchmark::RegisterBenchmark(
                            (std::string(c.name) + "/x1/level_change/" + (whole ? "whole" : "calls")).c_str(),
                            [&c, whole](benchmark::State& s) { changeLevel(s, c, whole); }))
                ->UseRealTime();
    }
    withFastest(benchmark::RegisterBenchmark("clear/4k", clearScreen));
    // Where two bands start to pay: the dragon curve's levels, 2^level
    // strokes, on the window's canvas at scale 1.
    const Figure& dragon = *figureByCode(static_cast<int>(FigureId::Dragon));
    for (int level : kThresholdLevels)
        for (int bands : {1, 2})
            withFastest(benchmark::RegisterBenchmark(("threshold/dragon" + std::to_string(level) + "/bands" +
                                                      std::to_string(bands)).c_str(),
                                                     [&dragon, level, bands](benchmark::State& s) {
                                                         bandsAtScale1(s, dragon, level, bands);
                                                     }))
                ->UseRealTime();
    // Five repetitions unless told otherwise; the tables take the fastest.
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
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
