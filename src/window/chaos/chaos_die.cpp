/*
 * Draws a die and animates a throw. roll() stores the face the game threw and a count of tumbles,
 * and a timer calls tumble() to show random other faces until the count runs out, then shows the
 * stored face and emits landed(). showFace() and setFaces() end any tumble at once without the
 * signal. Six faces are drawn with pips from a 3 × 3 grid, any other count as a number.
 */
#include "window/chaos/chaos_die.h"

#include <QPainter>
#include <QRandomGenerator>
#include <array>

namespace trevanos {

namespace {

// Eight tumbles 45 ms apart, the first shown at once: seven timer ticks later, about 315 ms after
// roll(), the die lands.
constexpr int kTumbles = 8;
constexpr int kTumbleMs = 45;

// Where the pips of a six-faced die's faces lie, on a 3 x 3 grid.
constexpr std::array<std::array<bool, 9>, 6> kPips{{
    {false, false, false, false, true, false, false, false, false},
    {true, false, false, false, false, false, false, false, true},
    {true, false, false, false, true, false, false, false, true},
    {true, false, true, false, false, false, true, false, true},
    {true, false, true, false, true, false, true, false, true},
    {true, false, true, true, false, true, true, false, true},
}};

}  // namespace

ChaosDie::ChaosDie(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(64, 64);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    timer_.setInterval(kTumbleMs);
    connect(&timer_, &QTimer::timeout, this, &ChaosDie::tumble);
}

void ChaosDie::setFaces(int faces)
{
    faces_ = faces;
    // Face 0 draws a blank die, so a new face count leaves nothing shown until the next throw.
    face_ = shown_ = 0;
    rolling_ = 0;
    timer_.stop();
    update();
}

void ChaosDie::roll(int face)
{
    face_ = face;
    rolling_ = kTumbles;
    // The first tumble runs now so the die changes at once, before the timer's first tick.
    tumble();
    timer_.start();
}

void ChaosDie::showFace(int face)
{
    timer_.stop();
    rolling_ = 0;
    face_ = shown_ = face;
    update();
}

void ChaosDie::tumble()
{
    if (rolling_ == 0)
        return;
    --rolling_;
    if (rolling_ == 0) {
        timer_.stop();
        shown_ = face_;
        update();
        emit landed();
        return;
    }
    // Only for the eye: the throw itself is the game's, from its seed.
    int next = shown_;
    // Draws again until the face differs from the one shown, from 1 to faces_, so each tumble
    // visibly moves; with one face there is no other and the loop is skipped.
    while (faces_ > 1 && next == shown_)
        next = static_cast<int>(QRandomGenerator::global()->bounded(faces_)) + 1;
    shown_ = next;
    update();
}

void ChaosDie::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height()) - 4.0;
    const QRectF face((width() - side) / 2, (height() - side) / 2, side, side);
    painter.setPen(QPen(Qt::black, side / 30));
    painter.setBrush(rolling_ ? QColor(245, 245, 245) : Qt::white);
    painter.drawRoundedRect(face, side / 6, side / 6);
    if (shown_ == 0)
        return;
    if (faces_ == 6) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const auto& pips = kPips[static_cast<std::size_t>(shown_ - 1)];
        for (int k = 0; k < 9; ++k) {
            if (!pips[static_cast<std::size_t>(k)])
                continue;
            const int column = k % 3;
            const int row = k / 3;
            // Cells sit at a quarter, a half and three quarters of the side: k = 5 is row 1,
            // column 2, the middle of the right edge.
            const QPointF c(face.left() + side * (0.25 + 0.25 * column), face.top() + side * (0.25 + 0.25 * row));
            painter.drawEllipse(c, side / 11, side / 11);
        }
        return;
    }
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(static_cast<int>(side / 2));
    painter.setFont(font);
    painter.drawText(face, Qt::AlignCenter, QString::number(shown_));
}

}  // namespace trevanos
