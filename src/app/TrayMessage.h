#pragma once

#include "Rounding.h"

#include <cstdint>

// A tray message arrives as the x coordinate of the main window's mouse-move event, in twips;
// the message number is that coordinate in pixels, rounded.
inline int trayMessageNumber(float xTwips, int twipsPerPixelX)
{
    return static_cast<int>(roundHalfEven(static_cast<double>(xTwips) / twipsPerPixelX));
}

// Every message from the icon keeps the window up for this many normal ticks.
inline constexpr int16_t kShowTicksAfterTrayMessage = 8;

// What the window does on one message from the tray icon, in this order: show itself and, unless
// the menu is open, go on top; set ShowTicks; then the message's own action.
struct TrayResponse
{
    enum class Action { None, KeepOnTopThenShow, OpenPopup };

    bool show = false;
    bool keepOnTop = false;
    int16_t ShowTicks = kShowTicksAfterTrayMessage;
    Action action = Action::None;
};

// The left double click brings the window up on top and the right button's release opens the
// menu, whether or not the pointer alone shows the window; every other message only shows it
// when ShowLCDOnMouse is set.
TrayResponse respondToTrayMessage(int message, int16_t ShowLCDOnMouse, bool popupOpen);
