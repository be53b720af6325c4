// Opening "Medidas" on each figure: the window made, its table measured and
// filled with the figure's level marked, and shown (offscreen).
#include <QApplication>
#include <benchmark/benchmark.h>

#include "figures/figure_table.h"
#include "window/numbers/measures_window.h"

using namespace trevanos;

namespace {

void BM_OpenMeasures(benchmark::State& state)
{
    const Figure& f = kFigures[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(f.name));
    for (auto _ : state) {
        MeasuresWindow window;
        window.follow(f, f.maximum);
        window.show();
        QApplication::processEvents();
    }
}

}  // namespace

BENCHMARK(BM_OpenMeasures)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
