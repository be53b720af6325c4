#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>

namespace trevanos {

class ConstructionPlayer;

// Where a construction has got to, in one line: "▶ 1.234 de 12.288 trazos · ×10"
// while it plays (the speed as a multiple of the one it started at), "⏸ …"
// while paused; empty when there is none.
QString constructionState(const ConstructionPlayer& player);

// That line in a corner of the window's canvas while a construction is under
// way. A widget over the canvas, not a drawing on it: no picture ever holds it.
class ConstructionStateLine : public QLabel {
    Q_OBJECT

public:
    ConstructionStateLine(QWidget& canvas, const ConstructionPlayer& player);

private:
    void follow();

    const ConstructionPlayer& player_;
    QTimer tick_;
};

}  // namespace trevanos
