/*
 * Connects a canvas widget's menu and keys to a ShownModel that redraws the figure stroke by
 * stroke. The constructor adds the actions to the canvas, wires each one to a model call, and
 * gives the model a steady clock that it reads in seconds. The model reports back through
 * changed(), which enables actions, starts or stops the frame timer, repaints the canvas and
 * speaks through the canvas's accessible description. While the timer runs, each tick calls
 * model_.frame(), and the model uses the clock to decide how far to draw.
 */
#include "window/canvas/construction_player.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>

#include "export/figure_names.h"
#include "language/spoken_numbers.h"
#include "window/canvas/canvas_widget.h"
#include "window/files/figure_dialogs.h"
#include "window/files/saving.h"

namespace trevanos {

namespace {

// Gives the action its key and shortcut context and adds it to the canvas's actions, so that the
// shortcut works on that widget.
void prepare(QAction& action, QWidget& canvas, const QKeySequence& key, Qt::ShortcutContext context)
{
    action.setShortcut(key);
    action.setShortcutContext(context);
    canvas.addAction(&action);
}

// The parent owns the separator, so it is deleted with the player.
QAction* separator(QObject* parent)
{
    auto* s = new QAction(parent);
    s->setSeparator(true);
    return s;
}

// The speed is rounded to a whole number, which picks the plural form. For example, 119.6 gives n
// = 120 and "120 trazos por segundo"; %Ln also formats the number for the locale.
QString strokesText(double perSecond)
{
    const auto n = static_cast<int>(std::lround(perSecond));
    return QCoreApplication::translate("ConstructionPlayer", "%Ln trazos por segundo", nullptr, n);
}

}  // namespace

ConstructionPlayer::ConstructionPlayer(QWidget& canvas, ShownModel& model, std::function<FigureDialogs&()> dialogs,
                                       SaveAnimation saveAnimation)
    : canvas_(canvas),
      model_(model),
      dialogs_(std::move(dialogs)),
      saveAnimationTo_(std::move(saveAnimation))
{
    retranslate();
    // The timer is shared into the clock's lambda so it outlives the constructor; the clock gives
    // milliseconds since this start.
    auto steady = std::make_shared<QElapsedTimer>();
    steady->start();
    setClock([steady] { return steady->elapsed(); });
    // The commands already in the menu (save, copy, print) show the figure whole first.
    for (QAction* other : canvas.actions())
        connect(other, &QAction::triggered, this, &ConstructionPlayer::finish);

    // The player's own actions are added only after the loop above, so they are not connected to
    // finish().
    canvas.addAction(separator(this));
    // Space and the arrow belong to the canvas: on a button they press it.
    prepare(watch_, canvas, QKeySequence(Qt::Key_Space), Qt::WidgetShortcut);
    prepare(step_, canvas, QKeySequence(Qt::Key_Right), Qt::WidgetShortcut);
    // Unlike Space and the arrow, Esc and the brackets work anywhere in the canvas's window.
    prepare(stop_, canvas, QKeySequence(Qt::Key_Escape), Qt::WindowShortcut);
    prepare(slower_, canvas, QKeySequence(Qt::Key_BracketLeft), Qt::WindowShortcut);
    prepare(faster_, canvas, QKeySequence(Qt::Key_BracketRight), Qt::WindowShortcut);
    canvas.addAction(separator(this));
    previous_.setCheckable(true);
    canvas.addAction(&previous_);
    canvas.addAction(&saveAnimation_);

    connect(&watch_, &QAction::triggered, this, &ConstructionPlayer::startOrPause);
    connect(&step_, &QAction::triggered, this, &ConstructionPlayer::stepOnce);
    connect(&stop_, &QAction::triggered, this, &ConstructionPlayer::finish);
    connect(&faster_, &QAction::triggered, this, [this] { model_.faster(); });
    connect(&slower_, &QAction::triggered, this, [this] { model_.slower(); });
    // toggled also fires when setChecked is called from code, which is why the Previous case of
    // changed() blocks this action's signals.
    connect(&previous_, &QAction::toggled, this, [this](bool on) { model_.setShowPrevious(on); });
    connect(&saveAnimation_, &QAction::triggered, this, &ConstructionPlayer::saveAnimation);

    // A frame at each refresh of the screen; the clock, not the count of
    // frames, says how far to go, so a late frame catches up.
    frames_.setTimerType(Qt::PreciseTimer);
    // The canvas may have no screen yet; in that case, and for a reported rate of 1 Hz or less, 60
    // Hz is used.
    const double hertz = canvas.screen() ? canvas.screen()->refreshRate() : 60.0;
    // Milliseconds per refresh, rounded: 60 Hz gives 17 ms and 144 Hz gives 7 ms. The interval is
    // never below 1 ms.
    frames_.setInterval(std::max(1, static_cast<int>(std::lround(1000.0 / (hertz > 1.0 ? hertz : 60.0)))));
    connect(&frames_, &QTimer::timeout, this, &ConstructionPlayer::frame);
    // From here on, every change in the model reaches changed().
    model_.listen([this](ShownChange change) { changed(change); });
    // Nothing is playing yet: step and stop stay off until the model reports a change of state.
    step_.setEnabled(false);
    stop_.setEnabled(false);
    follow();
}

ConstructionPlayer::~ConstructionPlayer() = default;

void ConstructionPlayer::follow()
{
    // Watching and saving the animation both need a figure already drawn on the canvas.
    watch_.setEnabled(model_.drawn());
    saveAnimation_.setEnabled(model_.drawn());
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

ConstructionPlayer::State ConstructionPlayer::state() const { return model_.state(); }
std::size_t ConstructionPlayer::strokesShown() const { return model_.strokesShown(); }
std::size_t ConstructionPlayer::strokes() const { return model_.strokes(); }
double ConstructionPlayer::strokesPerSecond() const { return model_.strokesPerSecond(); }

void ConstructionPlayer::setClock(Clock clock)
{
    // The model's clock is in seconds: 1500 ms becomes 1.5.
    model_.setClock([clock = std::move(clock)] { return static_cast<double>(clock()) * 1e-3; });
}

void ConstructionPlayer::startOrPause() { model_.startOrPause(); }
void ConstructionPlayer::stepOnce() { model_.step(); }
void ConstructionPlayer::finish() { model_.finish(); }
void ConstructionPlayer::abandon() { model_.abandon(); }
void ConstructionPlayer::frame() { model_.frame(); }

// What the model did, on the screen and in the screen reader's words.
void ConstructionPlayer::changed(ShownChange change)
{
    // Step is only usable while paused, and stop whenever a construction is under way.
    if (changesState(change)) {
        step_.setEnabled(model_.state() == State::Paused);
        stop_.setEnabled(model_.state() != State::Idle);
        emit stateChanged();
    }
    switch (change) {
    case ShownChange::Started: {
        // The description from before the construction is kept, so each announcement is put ahead
        // of it rather than ahead of the previous announcement.
        description_ = canvas_.accessibleDescription();
        const ShownFractal s = model_.shown();
        //: %1 is the figure and level, %2 the speed ("120 trazos por segundo").
        announce(QCoreApplication::translate("ConstructionPlayer", "Construcción de %1 trazo a trazo, %2: Espacio la detiene, Esc la termina.")
                     .arg(fractalAndLevel(*s.fractal, s.nivel), strokesText(model_.strokesPerSecond())));
        frames_.start();
        break;
    }
    case ShownChange::Paused:
        frames_.stop();
        //: Said by the screen reader; Space, the right arrow and Esc are the keys.
        announce(QCoreApplication::translate("ConstructionPlayer", "Construcción en pausa en el trazo %L1 de %L2: Espacio sigue, la flecha "
                    "derecha añade un trazo, Esc la termina.")
                     .arg(spokenNumber(static_cast<qlonglong>(strokesShown())),
                          spokenNumber(static_cast<qlonglong>(strokes()))));
        break;
    case ShownChange::Resumed:
        frames_.start();
        announce(QCoreApplication::translate("ConstructionPlayer", "La construcción sigue."));
        break;
    case ShownChange::Ended:
        frames_.stop();
        announce(QCoreApplication::translate("ConstructionPlayer", "Construcción terminada."));
        break;
    // Leaving stops the frames without any announcement.
    case ShownChange::Left:
        frames_.stop();
        break;
    // Only repaints; the frames the model asks for come from the timer.
    case ShownChange::Strokes:
        canvas_.update();
        break;
    case ShownChange::Speed:
        faster_.setEnabled(!model_.fastest());
        slower_.setEnabled(!model_.slowest());
        // A change of speed is only spoken while a construction is under way.
        if (model_.state() != State::Idle)
            announce(strokesText(model_.strokesPerSecond()) + QLatin1Char('.'));
        break;
    case ShownChange::Previous: {
        // Without the blocker, setChecked would emit toggled and send setShowPrevious back into
        // the model.
        const QSignalBlocker quiet(previous_);
        previous_.setChecked(model_.showsPrevious());
        if (model_.drawn())
            canvas_.update();
        break;
    }
    // These changes need nothing from the player.
    case ShownChange::View:
    case ShownChange::Overlay:
    case ShownChange::Look:
        break;
    }
}

void ConstructionPlayer::saveAnimation()
{
    // Any construction under way is finished first, so the canvas shows the figure whole while the
    // dialog is open.
    finish();
    const ShownFractal shown = model_.shown();
    if (!shown)
        return;
    // The dialogs are fetched at each save, so the object the function returns at that moment is
    // the one asked.
    FigureDialogs& dialogs = dialogs_();
    QString path = dialogs.askFilePath(canvas_.window(), QCoreApplication::translate("ConstructionPlayer", "Guardar animación"),
                                       suggestedPath(fractalFileStem(*shown.fractal, shown.nivel), QStringLiteral(".gif")),
                                       QCoreApplication::translate("ConstructionPlayer", "Animación GIF (*.gif)"));
    // An empty path means the question was cancelled.
    if (path.isEmpty())
        return;
    path = withEnding(path, QStringLiteral(".gif"));
    // As large as the screen shows the canvas, or the size chosen.
    const auto* widget = qobject_cast<const CanvasWidget*>(&canvas_);
    // A chosen picture size wins: 2 gives scale 2. Otherwise the canvas's device scale is used,
    // for example 2 on a screen with a pixel ratio of 2 at form factor 1.
    const double scale = dialogs.pictureSize() > 0 ? dialogs.pictureSize() : widget ? widget->deviceScale() : 1.0;
    // The saver returns an empty string on success or the reason for failure, which writeAndTell
    // shows under this title.
    writeAndTell(dialogs, canvas_.window(), path, QCoreApplication::translate("ConstructionPlayer", "No se pudo guardar la animación"),
                 [&] { return saveAnimationTo_(path, scale); });
}

// Said by the canvas's description, which a screen reader reads out when it changes.
void ConstructionPlayer::announce(const QString& what)
{
    canvas_.setAccessibleDescription(what + QLatin1Char(' ') + description_);
    // A DescriptionChanged event is what makes a screen reader read the new description.
    QAccessibleEvent changed(&canvas_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace trevanos
