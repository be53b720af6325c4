/*
 * Adds the game's command to the canvas's menu and opens the game's window on demand: made on the
 * first call as a child of the canvas's top-level window and given the handler for other links,
 * then shown, raised and focused on every call.
 */
#include "window/chaos/chaos_action.h"

#include <QCoreApplication>
#include <QWidget>

#include "window/chaos/chaos_window.h"

namespace trevanos {

ChaosAction::ChaosAction(QWidget& canvas) : canvas_(canvas)
{
    canvas.addAction(&open_);
    connect(&open_, &QAction::triggered, this, [this] { openWindow(); });
    retranslate();
}

ChaosAction::~ChaosAction() = default;

void ChaosAction::retranslate()
{
    open_.setText(QCoreApplication::translate("ChaosAction", "&Juego del caos…"));
}

ChaosWindow& ChaosAction::openWindow()
{
    if (!window_) {
        window_ = std::make_unique<ChaosWindow>(canvas_.window());
        window_->setOpenShared(openElsewhere_);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    return *window_;
}

}  // namespace trevanos
