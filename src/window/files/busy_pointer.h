#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace trevanos {

// The pointer shows a wait while something slow runs (a top level drawn again,
// an animation encoded), and comes back however the work ends.
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace trevanos
