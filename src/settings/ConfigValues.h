#pragma once

#include "AlarmEntry.h"
#include "GeneralOptions.h"

#include <cstdint>

// Everything the settings file stores, in one place. The main window owns the one instance;
// the dialogs edit it in place, so a change acts at once for every reader, and each rewrite of
// the file stores what stands here at that moment.
struct ConfigValues
{
    GeneralOptions general;
    StartupOptions startup;
    AlarmEntry alarm;
    int16_t LCDDotLevel = 0;
    MenuSwitches menu;
};
