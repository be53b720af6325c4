#pragma once

#include <QAction>
#include <QObject>
#include <functional>
#include <memory>

class QWidget;

namespace trevanos {

class GeneratorWindow;
struct SharedState;

// "Haz tu fractal…" (Ctrl+N) in the figure canvas's menu: opens the window
// where a pupil draws a generator, one for the program's window.
class GeneratorAction : public QObject {
    Q_OBJECT

public:
    explicit GeneratorAction(QWidget& canvas);
    ~GeneratorAction() override;

    QAction* action() { return &open_; }
    // The window, once it has been opened.
    GeneratorWindow* window() const { return window_.get(); }
    void retranslate();
    // Where the window sends a link to a built-in figure pasted into it.
    void setOpenShared(std::function<void(const SharedState&)> open) { openShared_ = std::move(open); }

public slots:
    // Shows the window, made the first time.
    GeneratorWindow& openWindow();
    // Shows it with the generator of a file, as a double click on one does.
    void openFile(const QString& path);

private:
    QWidget& canvas_;
    QAction open_;
    std::unique_ptr<GeneratorWindow> window_;
    std::function<void(const SharedState&)> openShared_;
};

}  // namespace trevanos
