#include "X11Tray.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

namespace {

constexpr long kXEmbedVersion = 0;
constexpr long kXEmbedMapped = 1 << 0;
constexpr long kSystemTrayRequestDock = 0;

} // namespace

unsigned long x11SystemTrayOwner(Display *display)
{
    if (!display)
        return 0;
    const std::string selection = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(display));
    const Atom atom = XInternAtom(display, selection.c_str(), False);
    return atom == None ? 0 : XGetSelectionOwner(display, atom);
}

void x11SetSizeHints(Display *display, unsigned long window, int sizePixels)
{
    if (XSizeHints *hints = XAllocSizeHints()) {
        hints->flags = PMinSize | PBaseSize;
        hints->min_width = hints->min_height = sizePixels;
        hints->base_width = hints->base_height = sizePixels;
        XSetWMNormalHints(display, window, hints);
        XFree(hints);
    }
    XFlush(display);
}

bool x11RequestDock(Display *display, unsigned long trayOwner, unsigned long window, int sizePixels)
{
    if (!display || !trayOwner || !window)
        return false;

    // The tray sizes the icon from these hints as soon as it docks it, which may be before the
    // toolkit has written its own.
    x11SetSizeHints(display, window, sizePixels);

    const Atom xembedInfo = XInternAtom(display, "_XEMBED_INFO", False);
    const long info[2] = { kXEmbedVersion, kXEmbedMapped };
    XChangeProperty(display, window, xembedInfo, xembedInfo, 32, PropModeReplace,
        reinterpret_cast<const unsigned char *>(info), 2);

    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = trayOwner;
    event.xclient.message_type = XInternAtom(display, "_NET_SYSTEM_TRAY_OPCODE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = kSystemTrayRequestDock;
    event.xclient.data.l[2] = static_cast<long>(window);
    const Status sent = XSendEvent(display, trayOwner, False, NoEventMask, &event);
    XFlush(display);
    return sent != 0;
}
