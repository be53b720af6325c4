#pragma once

#include <QAction>
#include <QObject>
#include <memory>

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

public slots:
    ChaosWindow& openWindow();

private:
    QWidget& canvas_;
    QAction open_;
    std::unique_ptr<ChaosWindow> window_;
};

}  // namespace trevanos
