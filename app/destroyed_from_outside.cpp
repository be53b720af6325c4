#include "destroyed_from_outside.h"

#include <QCoreApplication>
#include <QWidget>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define TREVANOS_HAVE_XCB 1
#endif

bool DestroyedFromOutside::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
#ifdef TREVANOS_HAVE_XCB
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    // Qt destroys a window of its own only to make another: by the time the
    // notice comes, the widget holds the new one, so this matches only a window
    // destroyed from outside.
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (window_.internalWinId() != 0 && destroyed->window == window_.internalWinId())
        QCoreApplication::quit();
#else
    (void)eventType;
    (void)message;
#endif
    return false;
}
