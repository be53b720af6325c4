#include "window/projector/construction_state.h"

#include <QCoreApplication>

#include "animation/frame_schedule.h"
#include "language/spoken_numbers.h"
#include "window/construction_player.h"

namespace trevanos {

namespace {

// The line changes with every frame; a few times a second is all eyes need.
constexpr int kFollowMilliseconds = 100;

// A construction starts at the speed fitted to its strokes.
double timesFitted(const ConstructionPlayer& player)
{
    ConstructionSpeed fitted;
    fitted.fitTo(player.strokes());
    return player.strokesPerSecond() / fitted.strokesPerSecond();
}

}  // namespace

QString constructionState(const ConstructionPlayer& player)
{
    using State = ConstructionPlayer::State;
    if (player.state() == State::Idle)
        return {};
    const QString shown = spokenNumber(static_cast<qlonglong>(player.strokesShown()));
    const QString all = spokenNumber(static_cast<qlonglong>(player.strokes()));
    if (player.state() == State::Paused)
        //: The construction is paused: %1 strokes drawn of %2.
        return QCoreApplication::translate("ConstructionState", "⏸ %1 de %2 trazos").arg(shown, all);
    //: The construction plays: %1 strokes drawn of %2, at %3 times its starting speed.
    return QCoreApplication::translate("ConstructionState", "▶ %1 de %2 trazos · ×%3")
        .arg(shown, all, spokenSignificant(timesFitted(player), 3));
}

ConstructionStateLine::ConstructionStateLine(QWidget& canvas, const ConstructionPlayer& player)
    : QLabel(&canvas), player_(player)
{
    setObjectName(QStringLiteral("estadoConstruccion"));
    setAutoFillBackground(true);
    setMargin(2);
    hide();
    tick_.setInterval(kFollowMilliseconds);
    connect(&tick_, &QTimer::timeout, this, &ConstructionStateLine::follow);
    connect(&player, &ConstructionPlayer::stateChanged, this, &ConstructionStateLine::follow);
}

// At the bottom left, clear of the zoom's label at the top right.
void ConstructionStateLine::follow()
{
    const QString line = constructionState(player_);
    setVisible(!line.isEmpty());
    if (line.isEmpty()) {
        tick_.stop();
        return;
    }
    if (!tick_.isActive())
        tick_.start();
    setText(line);
    adjustSize();
    const QWidget* canvas = parentWidget();
    const auto* frame = qobject_cast<const QFrame*>(canvas);
    const QRect inside = frame ? frame->contentsRect() : canvas->rect();
    move(inside.bottomLeft() + QPoint(4, -height() - 3));
}

}  // namespace trevanos
