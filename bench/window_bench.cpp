// The window's two changes a class sees most, timed alike: choosing another
// figure, and speaking another language. Each iteration changes twice, there
// and back, and paints the whole window after each change as the screen would.
#include <QAbstractButton>
#include <QApplication>
#include <benchmark/benchmark.h>

#include "figures/figure_table.h"
#include "language/language.h"
#include "window/main_window.h"

using namespace trevanos;

namespace {

MainWindow& shownWindow()
{
    static MainWindow* window = [] {
        auto* w = new MainWindow(1.0);
        w->show();
        QApplication::processEvents();
        return w;
    }();
    return *window;
}

void painted(MainWindow& window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    window.repaint();
    QApplication::processEvents();
}

// From the snowflake to the figure and back, each at the level it opens at.
void BM_ChooseFigure(benchmark::State& state)
{
    MainWindow& window = shownWindow();
    const Figure& figure = kFigures[static_cast<std::size_t>(state.range(0))];
    const Figure& copo = kFigures[0];
    state.SetLabel(std::string(figure.name));
    for (auto _ : state) {
        window.optionButton(figure)->click();
        painted(window);
        window.optionButton(copo)->click();
        painted(window);
    }
}

// From Spanish to the language and back, with the figure on the canvas.
void BM_SpeakLanguage(benchmark::State& state)
{
    MainWindow& window = shownWindow();
    const Language& language = languages()[static_cast<std::size_t>(state.range(0))];
    window.optionButton(kFigures[7])->click();
    painted(window);
    state.SetLabel(std::string(language.name));
    for (auto _ : state) {
        speak(QLatin1String(language.code));
        painted(window);
        speak(QStringLiteral("es"));
        painted(window);
    }
}

}  // namespace

BENCHMARK(BM_ChooseFigure)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeakLanguage)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    speak(QStringLiteral("es"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
