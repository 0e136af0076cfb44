/*
 * Registers with the application object, which must already exist, and then runs the handler
 * synchronously, inside Qt's own event dispatch, for each event that x11TrayEvent gives a kind
 * other than Other.
 */
#include "X11TrayEventFilter.h"

#include <QCoreApplication>

X11TrayEventFilter::X11TrayEventFilter(
    Display *display, std::function<void(const TrayXEvent &)> handler)
    : m_display(display), m_handler(std::move(handler))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11TrayEventFilter::~X11TrayEventFilter()
{
    // The application object can be gone before this filter, leaving nothing to unregister from.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool X11TrayEventFilter::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const TrayXEvent event = x11TrayEvent(m_display, message);
    if (event.kind != TrayXEvent::Kind::Other)
        m_handler(event);
    // The toolkit still sees every event: it keeps its own idea of the window's state.
    return false;
}
