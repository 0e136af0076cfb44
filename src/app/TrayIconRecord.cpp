#include "TrayIconRecord.h"

#include <cstring>

NOTIFYICONDATA makeTrayIcon(uint32_t hWnd, uint32_t hIcon)
{
    NOTIFYICONDATA record;
    record.cbSize = 88;
    record.hWnd = hWnd;
    record.uID = 1;
    record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record.uCallbackMessage = WM_MOUSEMOVE;
    record.hIcon = hIcon;
    // The tip, its terminating NUL, and blanks to the end of the field, so that every byte of
    // the record is defined and the same on every run; the shell reads only up to the NUL.
    record.szTip.fill(' ');
    const size_t length = std::strlen(kTrayTip);
    std::memcpy(record.szTip.data(), kTrayTip, length);
    record.szTip[length] = '\0';
    return record;
}
