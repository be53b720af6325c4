/*
 * Plays a figure's construction back stroke by stroke on the canvas's surface, and hangs its
 * commands on the canvas's menu. A PlayedFigure supplies the figure; for the window's own logic a
 * private WindowFigure wraps it, and the player owns that wrapper. start builds a Construction,
 * fits the speed to its stroke count and starts the stroke clock. A timer at the screen's refresh
 * then calls frame, which asks the clock how many strokes are due and draws up to there. When the
 * construction reports itself finished, end stops the timer and returns to Idle; abandon does the
 * same without drawing or announcing.
 */
#include "window/construction_player.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>

#include "canvas/surface.h"
#include "export/figure_animation.h"
#include "export/figure_names.h"
#include "fractal/fractal_drawings.h"
#include "language/spoken_numbers.h"
#include "logic/window_logic.h"
#include "window/canvas_widget.h"
#include "window/figure_dialogs.h"
#include "window/played_figure.h"
#include "window/shown_figure.h"
#include "window/saving.h"

namespace trevanos {

namespace {

// Gives the action its key and the scope where that key works, and adds it to the canvas's actions
// so the shortcut is live on the canvas.
void prepare(QAction& action, QWidget& canvas, const QKeySequence& key, Qt::ShortcutContext context)
{
    action.setShortcut(key);
    action.setShortcutContext(context);
    canvas.addAction(&action);
}

// Owned by parent, so it is deleted with the player.
QAction* separator(QObject* parent)
{
    auto* s = new QAction(parent);
    s->setSeparator(true);
    return s;
}

// The program's window: the figure and level its logic has drawn.
class WindowFigure final : public PlayedFigure {
public:
    explicit WindowFigure(WindowLogic& logic) : logic_(logic) {}

    ShownFractal shown() const override { return shownFigure(logic_); }
    void setShowPrevious(bool on) override
    {
        // The figure is redrawn only when one has been drawn; otherwise the choice is just kept by
        // the logic.
        logic_.setShowPrevious(on);
        if (logic_.drawn())
            logic_.dibujo();
    }
    QString saveAnimation(const QString& path, double scale) const override
    {
        // The animation is described by figure id, level, the earlier level's showing and scale,
        // so the file is drawn anew from these and not copied from the canvas.
        AnimationRequest request;
        request.figura = logic_.figura().id;
        request.nivel = logic_.nivel();
        request.previous = logic_.showsPrevious();
        request.scale = scale;
        return saveFigureAnimation(request, path);
    }

private:
    WindowLogic& logic_;
};

}  // namespace

bool PlayedFigure::showsPrevious() const
{
    // True only when a figure is shown and it is shown over the level before.
    const ShownFractal s = shown();
    return s && s.previous;
}

Construction PlayedFigure::construction() const { return constructionOf(shown()); }

QString PlayedFigure::caption() const
{
    const ShownFractal s = shown();
    // Without a shown figure the caption is empty; animationPath below applies the same test.
    return s ? fractalAndLevel(*s.fractal, s.nivel) : QString();
}

QString PlayedFigure::animationPath() const
{
    const ShownFractal s = shown();
    return s ? suggestedPath(fractalFileStem(*s.fractal, s.nivel), QStringLiteral(".gif")) : QString();
}

namespace {

QString strokesText(double perSecond)
{
    // Rounded to a whole number for the plural form: 119.6 strokes per second reads as 120.
    const auto n = static_cast<int>(std::lround(perSecond));
    return QCoreApplication::translate("ConstructionPlayer", "%Ln trazos por segundo", nullptr, n);
}

}  // namespace

// The WindowFigure is made with new before the delegated constructor runs; the body then hands it
// to ownFigure_, so it is deleted with the player while figure_ refers to it.
ConstructionPlayer::ConstructionPlayer(QWidget& canvas, Surface& picture1, WindowLogic& logic,
                                       std::function<FigureDialogs&()> dialogs)
    : ConstructionPlayer(canvas, picture1, *new WindowFigure(logic), std::move(dialogs))
{
    ownFigure_.reset(&figure_);
}

ConstructionPlayer::ConstructionPlayer(QWidget& canvas, Surface& picture1, PlayedFigure& figure,
                                       std::function<FigureDialogs&()> dialogs)
    : canvas_(canvas),
      picture1_(picture1),
      figure_(figure),
      dialogs_(std::move(dialogs))
{
    retranslate();
    // The timer is held by a shared_ptr inside the lambda, so it lives as long as the default
    // clock does; now() turns its milliseconds into seconds.
    auto steady = std::make_shared<QElapsedTimer>();
    steady->start();
    clock_ = [steady] { return steady->elapsed(); };
    // The commands already in the menu (save, copy, print) show the figure whole first.
    for (QAction* other : canvas.actions())
        connect(other, &QAction::triggered, this, &ConstructionPlayer::finish);

    canvas.addAction(separator(this));
    // Space and the arrow belong to the canvas: on a button they press it.
    prepare(watch_, canvas, QKeySequence(Qt::Key_Space), Qt::WidgetShortcut);
    prepare(step_, canvas, QKeySequence(Qt::Key_Right), Qt::WidgetShortcut);
    // Esc and the brackets work anywhere in the window, unlike Space and the right arrow.
    prepare(stop_, canvas, QKeySequence(Qt::Key_Escape), Qt::WindowShortcut);
    prepare(slower_, canvas, QKeySequence(Qt::Key_BracketLeft), Qt::WindowShortcut);
    prepare(faster_, canvas, QKeySequence(Qt::Key_BracketRight), Qt::WindowShortcut);
    canvas.addAction(separator(this));
    // Checkable, so toggled carries the new on or off state to togglePrevious.
    previous_.setCheckable(true);
    canvas.addAction(&previous_);
    canvas.addAction(&saveAnimation_);

    connect(&watch_, &QAction::triggered, this, &ConstructionPlayer::startOrPause);
    connect(&step_, &QAction::triggered, this, &ConstructionPlayer::stepOnce);
    connect(&stop_, &QAction::triggered, this, &ConstructionPlayer::finish);
    connect(&faster_, &QAction::triggered, this, [this] { changeSpeed(true); });
    connect(&slower_, &QAction::triggered, this, [this] { changeSpeed(false); });
    connect(&previous_, &QAction::toggled, this, &ConstructionPlayer::togglePrevious);
    connect(&saveAnimation_, &QAction::triggered, this, &ConstructionPlayer::saveAnimation);

    // A frame at each refresh of the screen; the clock, not the count of
    // frames, says how far to go, so a late frame catches up.
    frames_.setTimerType(Qt::PreciseTimer);
    // With no screen, or a reported rate of 1 Hz or less, 60 Hz is assumed. At 60 Hz the interval
    // is 1000/60 rounded, 17 ms; at 144 Hz it is 7 ms; it is never below 1 ms.
    const double hertz = canvas.screen() ? canvas.screen()->refreshRate() : 60.0;
    frames_.setInterval(std::max(1, static_cast<int>(std::lround(1000.0 / (hertz > 1.0 ? hertz : 60.0)))));
    connect(&frames_, &QTimer::timeout, this, &ConstructionPlayer::frame);
    // Idle disables the step and stop commands; follow enables watching and saving only if a
    // figure is already drawn.
    setState(State::Idle);
    follow();
}

ConstructionPlayer::~ConstructionPlayer() = default;

void ConstructionPlayer::follow()
{
    watch_.setEnabled(figure_.drawn());
    saveAnimation_.setEnabled(figure_.drawn());
}

void ConstructionPlayer::retranslate()
{
    watch_.setText(QCoreApplication::translate("ConstructionPlayer", "&Ver la construcción"));
    step_.setText(QCoreApplication::translate("ConstructionPlayer", "Un &trazo más"));
    stop_.setText(QCoreApplication::translate("ConstructionPlayer", "T&erminar la construcción"));
    faster_.setText(QCoreApplication::translate("ConstructionPlayer", "Más &deprisa"));
    slower_.setText(QCoreApplication::translate("ConstructionPlayer", "Más de&spacio"));
    previous_.setText(QCoreApplication::translate("ConstructionPlayer", "Comparar con el &nivel anterior"));
    saveAnimation_.setText(QCoreApplication::translate("ConstructionPlayer", "Guardar &animación…"));
}

void ConstructionPlayer::startOrPause()
{
    switch (state_) {
    case State::Idle:
        start();
        break;
    case State::Playing:
        // The screen catches up with the clock, so the steps start from what it shows.
        strokes_.pause(now());
        // If the stroke reached was the last, showUpTo has already ended the construction and set
        // Idle, so no pause is announced.
        showUpTo(strokes_.strokesAt(now()));
        if (state_ == State::Idle)
            return;
        frames_.stop();
        setState(State::Paused);
        //: Said by the screen reader; Space, the right arrow and Esc are the keys.
        announce(QCoreApplication::translate("ConstructionPlayer", "Construcción en pausa en el trazo %L1 de %L2: Espacio sigue, la flecha "
                    "derecha añade un trazo, Esc la termina.")
                     .arg(spokenNumber(static_cast<qlonglong>(strokesShown())),
                          spokenNumber(static_cast<qlonglong>(strokes()))));
        break;
    case State::Paused:
        // The stroke clock resumes from now, so the time spent paused adds no strokes.
        strokes_.resume(now());
        frames_.start();
        setState(State::Playing);
        announce(QCoreApplication::translate("ConstructionPlayer", "La construcción sigue."));
        break;
    }
}

void ConstructionPlayer::start()
{
    // Nothing to play until a figure has been drawn.
    if (!figure_.drawn())
        return;
    construction_.emplace(figure_.construction());
    speed_.fitTo(construction_->strokes());
    // Kept before the first announcement, because announce prepends to this text; without it each
    // announcement would pile onto the last.
    description_ = canvas_.accessibleDescription();
    strokes_.start(now(), speed_.strokesPerSecond());
    setState(State::Playing);
    //: %1 is the figure and level, %2 the speed ("120 trazos por segundo").
    announce(QCoreApplication::translate("ConstructionPlayer", "Construcción de %1 trazo a trazo, %2: Espacio la detiene, Esc la termina.")
                 .arg(figure_.caption(), strokesText(speed_.strokesPerSecond())));
    frames_.start();
    showUpTo(0);  // the clear, and the level before when it is shown
}

void ConstructionPlayer::frame()
{
    // A frame that arrives after a pause or an end draws nothing.
    if (state_ == State::Playing)
        showUpTo(strokes_.strokesAt(now()));
}

void ConstructionPlayer::stepOnce()
{
    // Only while paused: the clock advances by one stroke and showUpTo draws it, ending the
    // construction if it was the last.
    if (state_ != State::Paused)
        return;
    strokes_.step();
    showUpTo(strokes_.strokesAt(now()));
}

void ConstructionPlayer::showUpTo(std::size_t k)
{
    // Every caller reaches this with a construction present: start just made one, and the others
    // run only while Playing or Paused.
    construction_->showUpTo(picture1_, k);
    canvas_.update();
    if (construction_->finished())
        end();
}

// Does nothing while idle, so the menu commands connected to it cost nothing then; otherwise it
// draws every stroke, and showUpTo ends the construction.
void ConstructionPlayer::finish()
{
    if (state_ == State::Idle)
        return;
    showUpTo(construction_->strokes());
}

void ConstructionPlayer::end()
{
    frames_.stop();
    // Freeing the construction makes strokesShown and strokes read 0 again.
    construction_.reset();
    setState(State::Idle);
    announce(QCoreApplication::translate("ConstructionPlayer", "Construcción terminada."));
}

void ConstructionPlayer::abandon()
{
    if (state_ == State::Idle)
        return;
    // Unlike end, it neither draws nor announces; the caller's redraw covers the canvas.
    frames_.stop();
    construction_.reset();
    setState(State::Idle);
}

void ConstructionPlayer::setState(State state)
{
    state_ = state;
    // Stepping is offered only while paused; stopping is offered while playing or paused.
    step_.setEnabled(state == State::Paused);
    stop_.setEnabled(state != State::Idle);
    emit stateChanged();
}

void ConstructionPlayer::changeSpeed(bool faster)
{
    faster ? speed_.faster() : speed_.slower();
    // Each speed command is disabled at its end of the range.
    faster_.setEnabled(!speed_.fastest());
    slower_.setEnabled(!speed_.slowest());
    // While idle only speed_ changes and nothing is announced; otherwise the stroke clock is given
    // the moment of the change along with the new rate.
    if (state_ != State::Idle) {
        strokes_.setSpeed(now(), speed_.strokesPerSecond());
        announce(strokesText(speed_.strokesPerSecond()) + QLatin1Char('.'));
    }
}

// The redraw that follows stops any construction under way and shows the
// figure whole, over the level before or not.
void ConstructionPlayer::togglePrevious(bool on)
{
    // Any construction under way is dropped before the redraw, which shows the figure whole.
    abandon();
    figure_.setShowPrevious(on);
    if (figure_.drawn())
        canvas_.update();
}

void ConstructionPlayer::saveAnimation()
{
    // A construction under way is shown whole before the dialog appears.
    finish();
    if (!figure_.drawn())
        return;
    FigureDialogs& dialogs = dialogs_();
    QString path = dialogs.askFilePath(canvas_.window(), QCoreApplication::translate("ConstructionPlayer", "Guardar animación"),
                                       figure_.animationPath(),
                                       QCoreApplication::translate("ConstructionPlayer", "Animación GIF (*.gif)"));
    // An empty path ends here without writing anything.
    if (path.isEmpty())
        return;
    path = withEnding(path, QStringLiteral(".gif"));
    // As large as the screen shows the canvas, or the size chosen.
    const auto* shown = qobject_cast<const CanvasWidget*>(&canvas_);
    // A chosen picture size above zero wins; otherwise the canvas's device scale if it is a
    // CanvasWidget, else 1.0. For example, a size of 0 on a CanvasWidget with scale 2 gives 2.
    const double scale = dialogs.pictureSize() > 0 ? dialogs.pictureSize() : shown ? shown->deviceScale() : 1.0;
    writeAndTell(dialogs, canvas_.window(), path, QCoreApplication::translate("ConstructionPlayer", "No se pudo guardar la animación"),
                 [&] { return figure_.saveAnimation(path, scale); });
}

// Said by the canvas's description, which a screen reader reads out when it changes.
void ConstructionPlayer::announce(const QString& what)
{
    canvas_.setAccessibleDescription(what + QLatin1Char(' ') + description_);
    // The DescriptionChanged event makes assistive tools notice the new description and read it.
    QAccessibleEvent changed(&canvas_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace trevanos
