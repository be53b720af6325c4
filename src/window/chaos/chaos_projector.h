#pragma once

#include <QWidget>

#include "chaos/chaos_game.h"

class QLabel;

namespace trevanos {

class ChaosBoard;

// The game full screen for the class: the board, its points as large as the
// screen allows, under the game's name and the last throw's words. Space
// throws once, Enter starts and stops "Hasta que pare", Esc and F5 close.
class ChaosProjector : public QWidget {
    Q_OBJECT

public:
    explicit ChaosProjector(ChaosGame& game, QWidget* parent = nullptr);

    // Full screen on the screen of the window it is opened from.
    void present(QWidget* from);
    // The board and the words as the game's window shows them.
    void follow(bool showMove, const QString& title, const QString& words);

    ChaosBoard* board() const { return board_; }
    QLabel* words() const { return words_; }

signals:
    void throwOnce();
    void runOrStop();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ChaosBoard* board_;
    QLabel* title_;
    QLabel* words_;
};

}  // namespace trevanos
