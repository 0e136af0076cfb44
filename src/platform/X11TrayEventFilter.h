#pragma once

#include "X11Tray.h"

#include <QAbstractNativeEventFilter>

#include <functional>

// Hands every X event that matters to a docked icon to a callback, as the toolkit receives it
// and before the toolkit acts on it. Installed for the life of this object.
class X11TrayEventFilter : public QAbstractNativeEventFilter
{
public:
    X11TrayEventFilter(Display *display, std::function<void(const TrayXEvent &)> handler);
    ~X11TrayEventFilter() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    Display *m_display;
    std::function<void(const TrayXEvent &)> m_handler;
};
