#pragma once

#include <QAction>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "shown/shown_model.h"

class QWidget;

namespace trevanos {

class FigureDialogs;

// "Ver la construcción": the figure on the canvas drawn again stroke by stroke,
// in the order the program draws it, a few more strokes at each refresh of the
// screen; only the new strokes are drawn each time. Space starts, pauses and
// resumes it, the right arrow adds one stroke while paused, "[" and "]" make it
// slower and faster, Esc shows the finished figure at once, and so does any
// other command of the canvas's menu. A click on the window's controls stops
// it too, and the redraw that follows shows the new figure whole.
// Also "Comparar con el nivel anterior" and "Guardar animación…".
// The construction is the model's: this face gives it the screen's refresh,
// the menu's commands and the screen reader's words.
class ConstructionPlayer : public QObject {
    Q_OBJECT

public:
    using State = PlayState;
    // Writes the GIF of the figure growing at that path, scale times the
    // canvas's size where it can; empty, or the sentence saying why not.
    using SaveAnimation = std::function<QString(const QString& path, double scale)>;

    // canvas: the widget that shows the model's canvas; the commands go into
    // its menu. dialogs: the window's questions, which saving the animation asks.
    ConstructionPlayer(QWidget& canvas, ShownModel& model, std::function<FigureDialogs&()> dialogs,
                       SaveAnimation saveAnimation);
    ~ConstructionPlayer() override;

    QAction* watchAction() { return &watch_; }
    QAction* stepAction() { return &step_; }
    QAction* stopAction() { return &stop_; }
    QAction* fasterAction() { return &faster_; }
    QAction* slowerAction() { return &slower_; }
    QAction* previousAction() { return &previous_; }
    QAction* saveAnimationAction() { return &saveAnimation_; }

    const ShownModel& model() const { return model_; }
    State state() const;
    std::size_t strokesShown() const;
    std::size_t strokes() const;
    double strokesPerSecond() const;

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
    void setClock(Clock clock);

signals:
    void stateChanged();

private:
    void changed(ShownChange change);
    void saveAnimation();
    void announce(const QString& what);

    QWidget& canvas_;
    ShownModel& model_;
    std::function<FigureDialogs&()> dialogs_;
    SaveAnimation saveAnimationTo_;
    QTimer frames_;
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
