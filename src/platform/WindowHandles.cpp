/*
 * Two tables give windows and icons plain 32-bit numbers that can travel in a record and be looked
 * up again later. The counters only go up, so the number of an unregistered window is not handed
 * to the next one. An unknown number yields null or an empty icon.
 */
#include "WindowHandles.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <map>

namespace {

struct WindowEntry
{
    // Turns null by itself when the widget is destroyed, so a lookup never returns a dangling
    // pointer.
    QPointer<QWidget> window;
    // Tells an entry registered without a window, whose receiver is still called, from one whose
    // window has since been destroyed; the pointer is null in both.
    bool hadWindow = false;
    MouseMoveReceiver *receiver = nullptr;
};

// Everything here runs on the UI thread, so the tables need no lock.
std::map<uint32_t, WindowEntry> &windows()
{
    static std::map<uint32_t, WindowEntry> table;
    return table;
}

std::map<uint32_t, QIcon> &icons()
{
    static std::map<uint32_t, QIcon> table;
    return table;
}

uint32_t g_nextWindowHandle = 1;
uint32_t g_nextIconHandle = 1;

} // namespace

uint32_t registerWindowHandle(QWidget *window, MouseMoveReceiver *receiver)
{
    const uint32_t handle = g_nextWindowHandle++;
    windows()[handle] = WindowEntry { window, window != nullptr, receiver };
    return handle;
}

void unregisterWindowHandle(uint32_t handle)
{
    windows().erase(handle);
}

QWidget *windowForHandle(uint32_t handle)
{
    const auto found = windows().find(handle);
    return found == windows().end() ? nullptr : found->second.window.data();
}

MouseMoveReceiver *receiverForHandle(uint32_t handle)
{
    const auto found = windows().find(handle);
    // A receiver whose window has gone without unregistering is not called.
    if (found == windows().end() || (found->second.hadWindow && found->second.window.isNull()))
        return nullptr;
    return found->second.receiver;
}

uint32_t registerIconHandle(const QIcon &icon)
{
    const uint32_t handle = g_nextIconHandle++;
    icons()[handle] = icon;
    return handle;
}

QIcon iconForHandle(uint32_t handle)
{
    const auto found = icons().find(handle);
    return found == icons().end() ? QIcon() : found->second;
}
