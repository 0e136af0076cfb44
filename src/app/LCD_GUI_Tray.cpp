#include "LCD_GUI.h"

#include "Screen.h"
#include "TrayMessage.h"
#include "WindowPlacement.h"

void LCD_GUI::Form_MouseMove(int16_t, int16_t, float x, float)
{
    // Nothing is handled before start-up has finished, and nothing after the unload began.
    if (!running())
        return;

    const int message = trayMessageNumber(x, m_services.screen->twipsPerPixelX());
    const TrayResponse response
        = respondToTrayMessage(message, m_config.general.ShowLCDOnMouse, m_popupOpen);
    if (response.show)
        show();
    if (response.keepOnTop)
        KeepOnTop();
    m_tick.ShowTicks = response.ShowTicks;

    switch (response.action) {
    case TrayResponse::Action::KeepOnTopThenShow:
        KeepOnTop();
        show();
        break;
    case TrayResponse::Action::OpenPopup:
        // The menu runs to its end here; ticks go on meanwhile, and auto-hide waits for it.
        m_popupOpen = true;
        m_popupRunner(mPopupSys);
        m_popupOpen = false;
        break;
    case TrayResponse::Action::None:
        break;
    }
}

void LCD_GUI::KeepOnTop()
{
    m_services.placement->SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
