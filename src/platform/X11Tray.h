#pragma once

// The Xlib side of docking an icon in an XEmbed system tray, kept apart so that Xlib's macros
// (None, Bool, Status, ...) never meet Qt's headers.
typedef struct _XDisplay Display;

// The window that owns the system tray selection of the display's default screen, 0 when no
// XEmbed tray runs.
unsigned long x11SystemTrayOwner(Display *display);

// Asks for a square of the given size through the window's size hints, which a tray reads.
void x11SetSizeHints(Display *display, unsigned long window, int sizePixels);

// Marks the window as an XEmbed client (version 0, mapped) that asks for a square of the given
// size, and asks the tray to dock it.
bool x11RequestDock(
    Display *display, unsigned long trayOwner, unsigned long window, int sizePixels);
