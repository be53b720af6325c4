// From a key to the pixels the screen shows, on a real X server: the
// projector full screen and the window's own canvas, each figure going to its
// top level with "+" and back with "-", and the construction's frames per
// second on the projector. Run it under Xvfb with a window manager, once per
// screen size:
//   Xvfb :64 -screen 0 3840x2160x24 & DISPLAY=:64 openbox &
//   DISPLAY=:64 build/bench/screen_bench
//
// The end point: the key's events sent to the widget (the model answers and
// the window's canvas draws), repaint() (the projector's picture drawn, copied
// into the backing store and flushed to the X server), then one pixel read
// back from the root window with GetImage. The X server answers requests in
// order, so that reply comes after the flushed picture is in its framebuffer.
// Each row's counters split the time: key (the key's events and the model),
// paint (drawing, copies and the flush) and server (until the pixel's reply).
#include <QApplication>
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

#include "figures/figure_table.h"
#include "language/language.h"
#include "logic/window_logic.h"
#include "window/canvas/canvas_widget.h"
#include "window/canvas/construction_player.h"
#include "window/main_window.h"
#include "window/projector/projector_actions.h"
#include "window/projector/projector_view.h"

using namespace trevanos;

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

xcb_connection_t* connection()
{
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// One pixel of the root window: a round trip behind every request sent before.
void pixelFromServer()
{
    xcb_connection_t* c = connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_image_reply_t* reply =
        xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, 0, 1, 1, ~0u), nullptr);
    std::free(reply);
}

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

// The figure at that level in the window, with no construction under way.
void choose(MainWindow& window, const Figure& figure, int nivel)
{
    window.constructionPlayer().abandon();
    window.optionButton(figure)->click();
    while (window.logic().nivel().value() < nivel)
        window.plusButton()->click();
    while (window.logic().nivel().value() > nivel)
        window.minusButton()->click();
    window.repaint();
    QApplication::processEvents();
}

void sendKey(QWidget* to, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Plus ? QStringLiteral("+") : QStringLiteral("-"));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &press);
    QCoreApplication::sendEvent(to, &release);
}

struct Steps {
    double key = 0;
    double paint = 0;
    double server = 0;
};

// A step's times, in milliseconds per key.
void report(benchmark::State& state, const Steps& sum, const char* what)
{
    const double n = static_cast<double>(state.iterations());
    state.counters["key_ms"] = 1e3 * sum.key / n;
    state.counters["paint_ms"] = 1e3 * sum.paint / n;
    state.counters["server_ms"] = 1e3 * sum.server / n;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    state.SetLabel(std::string(what) + " " + std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
}

// One key on `to`, then the widget painted and the screen's pixels waited for.
template <typename Press>
double keyToPixels(QWidget* to, Press press, Steps& sum)
{
    const Clock::time_point start = Clock::now();
    press();
    const Clock::time_point answered = Clock::now();
    to->repaint();
    const Clock::time_point painted = Clock::now();
    pixelFromServer();
    const Clock::time_point shown = Clock::now();
    sum.key += seconds(start, answered);
    sum.paint += seconds(answered, painted);
    sum.server += seconds(painted, shown);
    return seconds(start, shown);
}

ProjectorView* projectorOver(MainWindow& window)
{
    window.projector().open();
    ProjectorView* view = window.projector().view();
    // Painted before the window manager exposes it, the projector would paint nothing.
    QElapsedTimer waited;
    waited.start();
    while (!(view->windowHandle() && view->windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    view->repaint();
    QApplication::processEvents();
    pixelFromServer();
    return view;
}

// "+" to the figure's top level on the projector (timed), and "-" back (untimed, range(1) == 0) or
// the other way round (range(1) == 1).
void BM_ProjectorKey(benchmark::State& state)
{
    MainWindow& window = shownWindow();
    const Figure& figure = kFigures[static_cast<std::size_t>(state.range(0))];
    const bool down = state.range(1) == 1;
    choose(window, figure, figure.maximum - 1);
    ProjectorView* view = projectorOver(window);
    Steps sum;
    Steps untimed;
    for (auto _ : state) {
        if (down)
            keyToPixels(view, [&] { sendKey(view, Qt::Key_Plus); }, untimed);
        const int key = down ? Qt::Key_Minus : Qt::Key_Plus;
        state.SetIterationTime(keyToPixels(view, [&] { sendKey(view, key); }, sum));
        if (!down)
            keyToPixels(view, [&] { sendKey(view, Qt::Key_Minus); }, untimed);
    }
    report(state, sum, (std::string(figure.name) + (down ? " -" : " +")).c_str());
    window.projector().close();
    QApplication::processEvents();
}

// The same on the window: "+" clicked, the whole window painted.
void BM_WindowKey(benchmark::State& state)
{
    MainWindow& window = shownWindow();
    const Figure& figure = kFigures[static_cast<std::size_t>(state.range(0))];
    choose(window, figure, figure.maximum - 1);
    Steps sum;
    Steps untimed;
    QWidget* whole = &window;
    for (auto _ : state) {
        state.SetIterationTime(keyToPixels(whole, [&] { window.plusButton()->click(); }, sum));
        keyToPixels(whole, [&] { window.minusButton()->click(); }, untimed);
    }
    const CanvasWidget& canvas = window.figureCanvas();
    report(state, sum,
           (std::string(figure.name) + " + canvas " + std::to_string(canvas.width()) + "x" +
            std::to_string(canvas.height()) + " on")
               .c_str());
}

// The construction of the figure's top level played on the projector: how
// many pictures reach the screen a second, each one's new strokes drawn,
// painted and flushed, and the time each frame costs.
void BM_ProjectorConstruction(benchmark::State& state)
{
    MainWindow& window = shownWindow();
    const Figure& figure = kFigures[static_cast<std::size_t>(state.range(0))];
    choose(window, figure, figure.maximum);
    ProjectorView* view = projectorOver(window);
    ConstructionPlayer& player = window.constructionPlayer();

    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    view->installEventFilter(&counter);
    double frames = 0;
    double playing = 0;
    double busy = 0;
    for (auto _ : state) {
        player.abandon();
        QApplication::processEvents();
        sendKey(view, Qt::Key_Space);  // not a "+": Space starts the construction
        counter.paints = 0;
        QElapsedTimer clock;
        clock.start();
        const std::clock_t cpu = std::clock();
        // A second of the construction, each frame waited for on the server as a screen would show it.
        while (clock.elapsed() < 1000 && player.state() == ConstructionPlayer::State::Playing) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            pixelFromServer();
        }
        playing += static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        busy += static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
        frames += counter.paints;
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
    }
    view->removeEventFilter(&counter);
    player.abandon();
    state.counters["frames_per_s"] = frames / playing;
    // Our process's processor time for each picture, the X server's own work left out.
    state.counters["cpu_ms_per_frame"] = frames > 0 ? 1e3 * busy / frames : 0;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    state.SetLabel(std::string(figure.name) + " " + std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
    window.projector().close();
    QApplication::processEvents();
}

void everyFigure(benchmark::internal::Benchmark* b, bool both)
{
    for (int f = 0; f < 8; ++f) {
        b->Args({f, 0});
        if (both)
            b->Args({f, 1});
    }
    b->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
}

}  // namespace

BENCHMARK(BM_ProjectorKey)->Apply([](benchmark::internal::Benchmark* b) { everyFigure(b, true); });
BENCHMARK(BM_WindowKey)->Apply([](benchmark::internal::Benchmark* b) { everyFigure(b, false); });
BENCHMARK(BM_ProjectorConstruction)
    ->Arg(2)
    ->Arg(3)
    ->Arg(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "screen_bench: needs an X server in DISPLAY, e.g. Xvfb :64 -screen 0 1920x1080x24\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    speak(QStringLiteral("es"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
