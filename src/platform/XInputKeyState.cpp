/*
 * Keeps the state of two keys up to date from raw key events that queue on a private X connection.
 * No thread or event loop reads that queue: a query first drains it, then answers from the stored
 * flags. The extension opcode found in create() is what later tells XInput2 events from others.
 */
#include "XInputKeyState.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

std::unique_ptr<XInputKeyState> XInputKeyState::create()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    int major = 2;
    int minor = 0;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &firstEvent, &firstError)
        || XIQueryVersion(display, &major, &minor) != Success) {
        XCloseDisplay(display);
        return nullptr;
    }

    unsigned char maskBits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(maskBits, XI_RawKeyPress);
    XISetMask(maskBits, XI_RawKeyRelease);
    XIEventMask mask {};
    mask.deviceid = XIAllMasterDevices;
    mask.mask_len = sizeof(maskBits);
    mask.mask = maskBits;
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    // Selecting events only buffers the request; the flush sends it now, so presses count from
    // here on and not from the first query.
    XFlush(display);
    return std::unique_ptr<XInputKeyState>(new XInputKeyState(display, opcode));
}

XInputKeyState::XInputKeyState(Display *display, int opcode) : m_display(display), m_opcode(opcode)
{
    m_keys[0].virtualKey = VK_F1;
    // A keysym that no key produces gives keycode 0, which drainEvents skips. The keycode is
    // looked up once, so a later change of the keyboard mapping is not followed.
    m_keys[0].keycode = XKeysymToKeycode(display, XK_F1);
    m_keys[1].virtualKey = VK_F2;
    m_keys[1].keycode = XKeysymToKeycode(display, XK_F2);
}

XInputKeyState::~XInputKeyState()
{
    XCloseDisplay(m_display);
}

XInputKeyState::Key *XInputKeyState::keyFor(int virtualKey)
{
    for (Key &key : m_keys) {
        if (key.virtualKey == virtualKey)
            return &key;
    }
    return nullptr;
}

void XInputKeyState::drainEvents()
{
    // XPending reads what has arrived without waiting for more.
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        XGenericEventCookie *cookie = &event.xcookie;
        // XGetEventData comes last because its success obliges us to call XFreeEventData; an event
        // rejected here holds no data to free.
        if (cookie->type != GenericEvent || cookie->extension != m_opcode
            || !XGetEventData(m_display, cookie))
            continue;
        const auto *raw = static_cast<const XIRawEvent *>(cookie->data);
        for (Key &key : m_keys) {
            if (key.keycode == 0 || raw->detail != key.keycode)
                continue;
            if (cookie->evtype == XI_RawKeyPress) {
                key.down = true;
                key.pressedSinceQuery = true;
            } else if (cookie->evtype == XI_RawKeyRelease) {
                // The latch stays set on release, which is how a press that is already over still
                // reaches the next query.
                key.down = false;
            }
        }
        XFreeEventData(m_display, cookie);
    }
}

int16_t XInputKeyState::GetAsyncKeyState(int virtualKey)
{
    Key *key = keyFor(virtualKey);
    if (!key)
        return 0;
    drainEvents();
    // Bit 15 means down now, bit 0 pressed since the last query. A tap between two queries gives
    // 1, then 0; a held key gives 0x8001, then 0x8000 if no new press event came, which is
    // negative as int16_t.
    const uint16_t state = (key->down ? 0x8000 : 0) | (key->pressedSinceQuery ? 1 : 0);
    key->pressedSinceQuery = false;
    return static_cast<int16_t>(state);
}
