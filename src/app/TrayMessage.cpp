#include "TrayMessage.h"

#include "NotifyIconData.h"

TrayResponse respondToTrayMessage(int message, int16_t ShowLCDOnMouse, bool popupOpen)
{
    TrayResponse response;
    if (ShowLCDOnMouse != 0) {
        response.show = true;
        // While the menu is open the window is shown but not put on top: that also activates
        // the window, which would take the focus from the open menu.
        response.keepOnTop = !popupOpen;
    }
    if (message == static_cast<int>(WM_LBUTTONDBLCLK))
        response.action = TrayResponse::Action::KeepOnTopThenShow;
    else if (message == static_cast<int>(WM_RBUTTONUP))
        response.action = TrayResponse::Action::OpenPopup;
    return response;
}
