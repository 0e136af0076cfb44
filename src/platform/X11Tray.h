#pragma once

#include <cstdint>
#include <vector>

// The Xlib side of docking an icon in an XEmbed system tray, kept apart so that Xlib's macros
// (None, Bool, Status, ...) never meet Qt's headers.
typedef struct _XDisplay Display;

// The window that owns the system tray selection of the display's default screen, 0 when no
// XEmbed tray runs.
unsigned long x11SystemTrayOwner(Display *display);

// Adds the structure events of the window (its destruction, for a tray's manager window; the
// MANAGER message, for the root window) to what this client already hears of it.
void x11WatchStructure(Display *display, unsigned long window);
unsigned long x11RootWindow(Display *display);

// The depth of the visual that the tray names for its icons, 0 when it names none.
int x11TrayVisualDepth(Display *display, unsigned long trayOwner);

// Marks the window as an XEmbed client (version 0) that the tray is to map once it has
// embedded it, asks for a square of the given size and asks the tray to dock it. The window
// itself is never mapped by us.
bool x11RequestDock(
    Display *display, unsigned long trayOwner, unsigned long window, int sizePixels);

// Lets the window show its parent's background where it paints nothing of its own, and reads
// that background back as 0xAARRGGBB pixels, row by row. Empty when the window's depth differs
// from its parent's, or the pixels cannot be read.
std::vector<uint32_t> x11ParentBackground(
    Display *display, unsigned long window, int width, int height);

// What an X event (as the toolkit hands it over, an xcb event) means to a docked icon.
struct TrayXEvent
{
    enum class Kind { Other, ManagerAppeared, Reparented, Mapped, Configured, Destroyed };
    Kind kind = Kind::Other;
    unsigned long window = 0;
    // For Reparented: whether the new parent is the root window (the tray went away and the
    // server handed the icon back).
    bool toRoot = false;
    // For Configured: the window's new size in pixels.
    int width = 0;
    int height = 0;
};
TrayXEvent x11TrayEvent(Display *display, const void *xcbEvent);
