#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

// Ends the program when another client destroys the window's X window (as
// `xdotool windowclose` does). Qt would otherwise go on running with nothing
// left on the screen, since it sees only an unmapped window.
class DestroyedFromOutside : public QAbstractNativeEventFilter {
public:
    explicit DestroyedFromOutside(const QWidget& window) : window_(window) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const QWidget& window_;
};
