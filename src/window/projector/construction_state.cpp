#include "window/projector/construction_state.h"

#include "window/canvas/construction_player.h"
#include "window/canvas/face_text.h"

namespace trevanos {

namespace {

// The line changes with every frame; a few times a second is all eyes need.
constexpr int kFollowMilliseconds = 100;

}  // namespace

QString constructionState(const ConstructionPlayer& player) { return faceText(player.model().stateLine()); }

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
