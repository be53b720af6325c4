#pragma once

#include <QAction>
#include <QObject>
#include <functional>
#include <memory>

#include "shown/share_link.h"

class QWidget;

namespace trevanos {

class ChaosWindow;

// "Juego del caos…" in the figure canvas's menu and the menu bar: opens the
// game's window, one for the program's window.
class ChaosAction : public QObject {
    Q_OBJECT

public:
    explicit ChaosAction(QWidget& canvas);
    ~ChaosAction() override;

    QAction* action() { return &open_; }
    ChaosWindow* window() const { return window_.get(); }
    void retranslate();
    // Where the game's window sends a link of something else than the game.
    void setOpenShared(std::function<void(const SharedState&)> open) { openElsewhere_ = std::move(open); }

public slots:
    ChaosWindow& openWindow();

private:
    QWidget& canvas_;
    QAction open_;
    std::unique_ptr<ChaosWindow> window_;
    std::function<void(const SharedState&)> openElsewhere_;
};

}  // namespace trevanos
