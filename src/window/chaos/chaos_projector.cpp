/*
 * Shows a second, full-screen board on the same game, with the title and words handed over by
 * follow(). Its keys become signals that the owning window acts on, so the projector plays nothing
 * itself. Closing it only hides it, so the same one can be shown again.
 */
#include "window/chaos/chaos_projector.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "window/chaos/chaos_board.h"

namespace trevanos {

ChaosProjector::ChaosProjector(ChaosGame& game, QWidget* parent)
    : QWidget(parent, Qt::Window), board_(new ChaosBoard(game, this)), title_(new QLabel(this)), words_(new QLabel(this))
{
    setObjectName(QStringLiteral("juegoDelCaosProyectado"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    for (QLabel* l : {title_, words_}) {
        l->setAlignment(Qt::AlignHCenter);
        l->setWordWrap(true);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(words_);
    layout->addWidget(board_, 1);
}

void ChaosProjector::present(QWidget* from)
{
    // The opener's screen geometry is taken first so full screen fills that screen and not the one
    // the projector last stood on.
    if (from && from->screen())
        setGeometry(from->screen()->geometry());
    showFullScreen();
    raise();
    activateWindow();
}

void ChaosProjector::follow(bool showMove, const QString& title, const QString& words)
{
    title_->setText(title);
    words_->setText(words);
    board_->follow(showMove);
}

void ChaosProjector::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F5:
        // Closing hides the window; F5 on the game's window opens it again, so the key switches
        // the projection both ways.
        close();
        return;
    case Qt::Key_Space:
        emit throwOnce();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit runOrStop();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Words the back row reads: the title at 5% of the height, the throw's at 3.5%.
void ChaosProjector::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QFont big = font();
    big.setBold(true);
    // At 1080 pixels high the title is 54 pixels and the words 38 (37.8 rounded), never below 14
    // and 12 on small screens.
    big.setPixelSize(std::max(14, static_cast<int>(std::lround(height() * 0.05))));
    title_->setFont(big);
    QFont text = font();
    text.setPixelSize(std::max(12, static_cast<int>(std::lround(height() * 0.035))));
    words_->setFont(text);
}

}  // namespace trevanos
