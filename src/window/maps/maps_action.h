#pragma once

#include <QAction>
#include <QObject>
#include <memory>

class QWidget;

namespace trevanos {

class MapsWindow;

// "Haz tus mapas…" in the figure canvas's menu: opens the window where a
// pupil draws a set of maps, one for the program's window.
class MapsAction : public QObject {
    Q_OBJECT

public:
    explicit MapsAction(QWidget& canvas);
    ~MapsAction() override;

    QAction* action() { return &open_; }
    // The window, once it has been opened.
    MapsWindow* window() const { return window_.get(); }
    void retranslate();

public slots:
    // Shows the window, made the first time.
    MapsWindow& openWindow();

private:
    QWidget& canvas_;
    QAction open_;
    std::unique_ptr<MapsWindow> window_;
};

}  // namespace trevanos
