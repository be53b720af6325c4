/*
 * Puts an action on the canvas, after a separator, that opens the generator window. The window is
 * made on first use, with the canvas's top-level window as its parent, and kept, so later triggers
 * and openFile only show and raise the same window.
 */
#include "window/generator/generator_action.h"

#include <QCoreApplication>
#include <QWidget>

#include "window/generator/generator_window.h"

namespace trevanos {

GeneratorAction::GeneratorAction(QWidget& canvas) : canvas_(canvas)
{
    open_.setShortcut(QKeySequence::New);
    open_.setShortcutContext(Qt::WindowShortcut);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    canvas.addAction(separator);
    canvas.addAction(&open_);
    connect(&open_, &QAction::triggered, this, [this] { openWindow(); });
    retranslate();
}

GeneratorAction::~GeneratorAction() = default;

void GeneratorAction::retranslate()
{
    open_.setText(QCoreApplication::translate("GeneratorAction", "Ha&z tu fractal…"));
}

GeneratorWindow& GeneratorAction::openWindow()
{
    if (!window_) {
        window_ = std::make_unique<GeneratorWindow>(canvas_.window());
        // The shared-link callback is handed over here, when the window is made.
        window_->setOpenShared(openShared_);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    return *window_;
}

void GeneratorAction::openFile(const QString& path) { openWindow().openFile(path); }

}  // namespace trevanos
