#pragma once

#include <QAction>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "animation/construction.h"
#include "animation/frame_schedule.h"

class QWidget;

namespace trevanos {

class FigureDialogs;
class PlayedFigure;
class Surface;
class WindowLogic;

// "Ver la construcción": the figure on the canvas drawn again stroke by stroke,
// in the order the program draws it, a few more strokes at each refresh of the
// screen; only the new strokes are drawn each time. Space starts, pauses and
// resumes it, the right arrow adds one stroke while paused, "[" and "]" make it
// slower and faster, Esc shows the finished figure at once, and so does any
// other command of the canvas's menu. A click on the window's controls stops
// it too, and the redraw that follows shows the new figure whole.
// Also "Comparar con el nivel anterior" and "Guardar animación…".
class ConstructionPlayer : public QObject {
    Q_OBJECT

public:
    enum class State { Idle, Playing, Paused };

    // picture1 is the surface the window's redraw draws on, canvas the widget
    // that shows it; the commands go into the canvas's menu. dialogs: the
    // window's questions, which saving the animation asks.
    ConstructionPlayer(QWidget& canvas, Surface& picture1, WindowLogic& logic,
                       std::function<FigureDialogs&()> dialogs);
    // The same for any figure a canvas shows: a pupil's generator too.
    ConstructionPlayer(QWidget& canvas, Surface& picture1, PlayedFigure& figure,
                       std::function<FigureDialogs&()> dialogs);
    ~ConstructionPlayer() override;

    QAction* watchAction() { return &watch_; }
    QAction* stepAction() { return &step_; }
    QAction* stopAction() { return &stop_; }
    QAction* fasterAction() { return &faster_; }
    QAction* slowerAction() { return &slower_; }
    QAction* previousAction() { return &previous_; }
    QAction* saveAnimationAction() { return &saveAnimation_; }

    State state() const { return state_; }
    std::size_t strokesShown() const { return construction_ ? construction_->shown() : 0; }
    std::size_t strokes() const { return construction_ ? construction_->strokes() : 0; }
    double strokesPerSecond() const { return speed_.strokesPerSecond(); }

    // Space: starts a construction, or pauses or resumes the one under way.
    void startOrPause();
    // One stroke more, while paused.
    void stepOnce();
    // Shows the finished figure at once.
    void finish();
    // Stops without drawing the rest, before a redraw of the whole canvas.
    void abandon();
    // Enables the commands once the canvas has shown a figure.
    void follow();
    // The commands' names in the language spoken now.
    void retranslate();

    // Draws what the clock says is due; the screen's refresh calls it while playing.
    void frame();
    // Whether frames are coming at the screen's refresh.
    bool ticking() const { return frames_.isActive(); }

    // Milliseconds since some moment, steadily rising: the pace of the
    // construction. A steady clock unless replaced (tests move it by hand).
    using Clock = std::function<qint64()>;
    void setClock(Clock clock) { clock_ = std::move(clock); }

signals:
    void stateChanged();

private:
    void start();
    void showUpTo(std::size_t strokes);
    void end();
    void setState(State state);
    void changeSpeed(bool faster);
    void togglePrevious(bool on);
    void saveAnimation();
    void announce(const QString& what);
    double now() const { return static_cast<double>(clock_()) * 1e-3; }

    QWidget& canvas_;
    Surface& picture1_;
    std::unique_ptr<PlayedFigure> ownFigure_;  // the window's logic, seen as a figure played
    PlayedFigure& figure_;
    std::function<FigureDialogs&()> dialogs_;
    std::optional<Construction> construction_;
    ConstructionSpeed speed_;
    StrokeClock strokes_;
    Clock clock_;
    QTimer frames_;
    State state_ = State::Idle;
    QString description_;  // the canvas's description before the construction
    QAction watch_;
    QAction step_;
    QAction stop_;
    QAction faster_;
    QAction slower_;
    QAction previous_;
    QAction saveAnimation_;
};

}  // namespace trevanos
