#pragma once

#include "NotifyIconData.h"

// The shell's tray icon service. NIM_ADD shows the record's icon with its tip and from then on
// sends every pointer event over the icon to the record's window as its mouse-move event, the
// message number times the twips per pixel in x; NIM_DELETE removes the icon.
class TrayService
{
public:
    virtual ~TrayService() = default;
    virtual bool Shell_NotifyIconA(uint32_t message, const NOTIFYICONDATA &data) = 0;
};
