// Every figure at its highest level written as an SVG and as a PDF page, the
// way "Guardar imagen…" and trevanos-render -o write them: the time of each and
// the size of the file, in bytes, as a counter. The goals are under a second
// and at most 5 MB each (2 MB for the Hilbert and Sierpinski curves); peak
// memory is measured around trevanos-render with /usr/bin/time -v.

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <string>

#include "figures/figure_table.h"
#include "export/figure_export.h"

namespace {

void svg(benchmark::State& state, const trevanos::Figure* f)
{
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = trevanos::figureSvg(*f, f->maximum).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}

void pdf(benchmark::State& state, const trevanos::Figure* f)
{
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = trevanos::figurePdf(*f, f->maximum).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const trevanos::Figure& f : trevanos::kFigures) {
        const std::string name(f.name);
        benchmark::RegisterBenchmark(("svg/" + name).c_str(), svg, &f)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("pdf/" + name).c_str(), pdf, &f)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
