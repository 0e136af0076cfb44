#pragma once

#include "NotifyIconData.h"

#include <cstdint>

// The tip the tray icon shows; the shell reads it from a fixed field of 64 characters.
inline constexpr const char *kTrayTip = "Right Click For Popup";

// The record the main window hands the tray service: filled once at start-up and used unchanged
// to delete the icon at shut-down.
NOTIFYICONDATA makeTrayIcon(uint32_t hWnd, uint32_t hIcon);
