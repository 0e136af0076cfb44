/*
 * Speaks to the X11 system tray through Xlib. The tray is whichever window owns a per-screen
 * selection; an icon window is docked by sending that owner a client message, after the hints and
 * properties it reads have been set. What happens next arrives as X events, which x11TrayEvent
 * reduces to a TrayXEvent. Missing displays or windows are answered with 0, false or an empty
 * result before any X call is made.
 */
#include "X11Tray.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

#include <string>

namespace {

constexpr long kXEmbedVersion = 0;
constexpr long kXEmbedMapped = 1 << 0;
constexpr long kSystemTrayRequestDock = 0;

// The selection is named after the screen, so screen 0 gives _NET_SYSTEM_TRAY_S0. Looking up the
// owner and recognising a new tray's announcement both go through this atom and so agree on the
// screen.
Atom trayAtom(Display *display)
{
    const std::string selection = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(display));
    return XInternAtom(display, selection.c_str(), False);
}

void setSizeHints(Display *display, unsigned long window, int sizePixels)
{
    // The allocation can fail, and the window then simply goes without hints.
    if (XSizeHints *hints = XAllocSizeHints()) {
        hints->flags = PMinSize | PBaseSize;
        hints->min_width = hints->min_height = sizePixels;
        hints->base_width = hints->base_height = sizePixels;
        XSetWMNormalHints(display, window, hints);
        XFree(hints);
    }
}

int depthOf(Display *display, Window window)
{
    XWindowAttributes attributes {};
    return XGetWindowAttributes(display, window, &attributes) ? attributes.depth : 0;
}

Window parentOf(Display *display, Window window)
{
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    // The query allocates a list of children although only the parent is wanted, so it has to be
    // freed here; it is null for a window without any.
    if (children)
        XFree(children);
    return parent;
}

// Cuts one colour out of a pixel by its mask and scales it to 0 to 255. With mask 0xf800 the shift
// is 11 and bits is 31, so a field of 16 becomes 16 * 255 / 31 = 131 and a full 31 becomes 255. An
// empty mask must return early, as the loop would find no set bit to stop at.
uint32_t channel(unsigned long pixel, unsigned long mask)
{
    if (!mask)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    const unsigned long bits = mask >> shift;
    const unsigned long value = (pixel >> shift) & bits;
    return static_cast<uint32_t>(bits == 0xff ? value : value * 255 / bits);
}

} // namespace

unsigned long x11SystemTrayOwner(Display *display)
{
    if (!display)
        return 0;
    const Atom atom = trayAtom(display);
    return atom == None ? 0 : XGetSelectionOwner(display, atom);
}

unsigned long x11RootWindow(Display *display)
{
    return display ? RootWindow(display, DefaultScreen(display)) : 0;
}

void x11WatchStructure(Display *display, unsigned long window)
{
    if (!display || !window)
        return;
    // Another mask would replace the one the toolkit chose for this client, so ours is added.
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(display, window, &attributes))
        return;
    XSelectInput(display, window, attributes.your_event_mask | StructureNotifyMask);
    // Xlib buffers requests; flushing sends the selection now, so that events are not missed while
    // the buffer waits.
    XFlush(display);
}

// Gives the depth of the visual the tray names for its icons, or 0 when it names none or the
// server does not know it.
int x11TrayVisualDepth(Display *display, unsigned long trayOwner)
{
    if (!display || !trayOwner)
        return 0;
    const Atom property = XInternAtom(display, "_NET_SYSTEM_TRAY_VISUAL", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, trayOwner, property, 0, 1, False, XA_VISUALID, &type, &format,
            &count, &remaining, &data)
            != Success
        || !data)
        return 0;
    // Xlib hands back 32-bit properties as an array of longs, 8 bytes apiece on 64-bit Linux,
    // hence the cast to unsigned long. A property of another type comes back with a count of 0 and
    // ends up as no visual.
    const VisualID id = count == 1 && format == 32 ? *reinterpret_cast<unsigned long *>(data) : 0;
    XFree(data);
    if (!id)
        return 0;
    XVisualInfo wanted {};
    wanted.visualid = id;
    int matches = 0;
    XVisualInfo *info = XGetVisualInfo(display, VisualIDMask, &wanted, &matches);
    const int depth = info && matches > 0 ? info->depth : 0;
    if (info)
        XFree(info);
    return depth;
}

bool x11RequestDock(Display *display, unsigned long trayOwner, unsigned long window, int sizePixels)
{
    if (!display || !trayOwner || !window)
        return false;

    // The tray sizes the icon from these hints as soon as it docks it, which may be before the
    // toolkit has written its own.
    setSizeHints(display, window, sizePixels);

    // XEMBED_MAPPED asks the embedder to map us once we are inside it. Mapping ourselves would
    // put the window on the root first, where the pointer may already rest, and a tray that
    // embeds a window already mapped lays it out one pixel wide.
    const Atom xembedInfo = XInternAtom(display, "_XEMBED_INFO", False);
    // These are longs for the same reason: format 32 makes Xlib read one long per item, so an
    // array of 32-bit integers would be misread on a 64-bit system.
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
    // With an empty event mask the server delivers the message to the client that created the tray
    // window. The status says only that the message was sent; the embedding itself shows later as
    // a reparent event.
    const Status sent = XSendEvent(display, trayOwner, False, NoEventMask, &event);
    XFlush(display);
    return sent != 0;
}

// Returns what lies behind the icon as opaque 0xAARRGGBB pixels, row by row, width * height of
// them. The window must be mapped and at least that large, since X refuses to read an image from
// an unviewable window or beyond its edges. Reading also clears that area and leaves the window
// with a parent-relative background.
std::vector<uint32_t> x11ParentBackground(
    Display *display, unsigned long window, int width, int height)
{
    if (!display || !window || width <= 0 || height <= 0)
        return {};
    const Window parent = parentOf(display, window);
    // A parent-relative background needs the parent's depth; an icon of another depth keeps
    // none, and paints transparent pixels instead.
    if (!parent || depthOf(display, window) != depthOf(display, parent))
        return {};
    XSetWindowBackgroundPixmap(display, window, ParentRelative);
    // The server paints the parent's background into the window; that is what we read.
    XClearArea(
        display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), False);
    XSync(display, False);
    XImage *image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width),
        static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image)
        return {};
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // The masks come from the image, so the same code serves 16-bit and 24-bit visuals.
            // The alpha byte is set to 0xff whatever the pixel holds.
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]
                = 0xff000000u | channel(pixel, image->red_mask) << 16
                | channel(pixel, image->green_mask) << 8 | channel(pixel, image->blue_mask);
        }
    }
    // Frees the pixel data along with the image structure.
    XDestroyImage(image);
    return pixels;
}

TrayXEvent x11TrayEvent(Display *display, const void *xcbEvent)
{
    TrayXEvent result;
    const auto *generic = static_cast<const xcb_generic_event_t *>(xcbEvent);
    if (!display || !generic)
        return result;
    // The top bit marks events sent by another client rather than generated by the server. A
    // client message, type 33, arrives as 161, and would match no case if the bit stayed.
    switch (generic->response_type & ~0x80) {
    case XCB_CLIENT_MESSAGE: {
        const auto *message = static_cast<const xcb_client_message_event_t *>(xcbEvent);
        // A new tray announces itself to the root window with the selection it now owns.
        static Atom manager = XInternAtom(display, "MANAGER", False);
        // Other selections are announced with the same message type, so the second data item must
        // name this screen's tray. The first item is a timestamp and the third the new owner's
        // window.
        if (message->format == 32 && message->type == manager
            && message->data.data32[1] == trayAtom(display)) {
            result.kind = TrayXEvent::Kind::ManagerAppeared;
            result.window = message->data.data32[2];
        }
        break;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto *reparent = static_cast<const xcb_reparent_notify_event_t *>(xcbEvent);
        result.kind = TrayXEvent::Kind::Reparented;
        result.window = reparent->window;
        // Being moved back to the root means the window is no longer inside a tray; a parent other
        // than the root is the embedding case.
        result.toRoot = reparent->parent == x11RootWindow(display);
        break;
    }
    case XCB_MAP_NOTIFY:
        result.kind = TrayXEvent::Kind::Mapped;
        result.window = static_cast<const xcb_map_notify_event_t *>(xcbEvent)->window;
        break;
    case XCB_CONFIGURE_NOTIFY: {
        const auto *configure = static_cast<const xcb_configure_notify_event_t *>(xcbEvent);
        result.kind = TrayXEvent::Kind::Configured;
        result.window = configure->window;
        result.width = configure->width;
        result.height = configure->height;
        break;
    }
    case XCB_DESTROY_NOTIFY:
        result.kind = TrayXEvent::Kind::Destroyed;
        result.window = static_cast<const xcb_destroy_notify_event_t *>(xcbEvent)->window;
        break;
    default:
        break;
    }
    return result;
}
