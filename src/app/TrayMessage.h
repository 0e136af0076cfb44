#pragma once

#include "Rounding.h"

// A tray message arrives as the x coordinate of the main window's mouse-move event, in twips;
// the message number is that coordinate in pixels, rounded.
inline int trayMessageNumber(float xTwips, int twipsPerPixelX)
{
    return static_cast<int>(roundHalfEven(static_cast<double>(xTwips) / twipsPerPixelX));
}
