/*
 * Adds an entry to the canvas's menu that opens the maps window. The window is made on first use,
 * with the canvas's top-level window as its parent, and is kept for later calls.
 */
#include "window/maps/maps_action.h"

#include <QCoreApplication>
#include <QWidget>

#include "window/maps/maps_window.h"

namespace trevanos {

MapsAction::MapsAction(QWidget& canvas) : canvas_(canvas)
{
    canvas.addAction(&open_);
    connect(&open_, &QAction::triggered, this, [this] { openWindow(); });
    retranslate();
}

MapsAction::~MapsAction() = default;

void MapsAction::retranslate()
{
    open_.setText(QCoreApplication::translate("MapsAction", "Haz t&us mapas…"));
}

MapsWindow& MapsAction::openWindow()
{
    if (!window_)
        window_ = std::make_unique<MapsWindow>(canvas_.window());
    window_->show();
    window_->raise();
    window_->activateWindow();
    return *window_;
}

}  // namespace trevanos
