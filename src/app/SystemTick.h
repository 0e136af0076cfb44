#pragma once

#include "AlarmStrings.h"
#include "GeneralOptions.h"
#include "KeyState.h"
#include "LocalTime.h"

#include <cstdint>
#include <string>

// The main window's counters that the system tick moves on.
struct TickState
{
    int16_t ShowTicks = 0; // normal ticks left before auto-hide may hide the window, never below 0
    uint8_t DisplayPhase = 0; // 0 to 2 show the time, 3 and 4 the alarm time
};

// What a tick looks at besides its counters: one reading of the clock, the window as it stands
// and the settings as the dialogs and the menu hold them at this moment.
struct TickInputs
{
    LocalTime now;
    bool AlarmRinging = false;
    bool windowVisible = false;
    bool popupOpen = false;
    GeneralOptions general;
    MenuSwitches menu;
    AlarmStrings alarm;
    int16_t DailyAlarm = 0;
};

// What one tick of the system timer does, for the window to carry out in this order: the new
// interval; on a ringing tick one ringing step and nothing else; otherwise the hide, the panel's
// new text and its drawing, the F1 and F2 keys, and the hand-over of a due alarm.
struct TickDecision
{
    TickState state; // the counters after this tick
    int intervalMs = 0; // the timer's new interval, 0 to leave it as it is
    bool ringingStep = false;
    bool hide = false;
    bool redraw = false;
    std::string LCDText; // the panel's text when it is redrawn
    bool readKeys = false;
    bool alarmDue = false;
};

TickDecision systemTick(const TickState &state, const TickInputs &inputs);

enum class DotKeyStep { None, Darken, Lighten };

// The keys of one normal tick: F1 darkens the lit dots and F2 lightens them. F1 wins when both
// are down, and F2 is asked only when F1 was not pressed, since each query also clears the key's
// "pressed since the last query" state.
DotKeyStep readDotKeys(KeyState &keys);
