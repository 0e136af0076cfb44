#pragma once

#include <cstdint>

// The general settings, as the general settings dialog shows and edits them. The on/off fields
// hold a check box state 0, 1 or 2 and count as set when not 0; the positions are 0-based in
// the list "1" to "999" (or the list of MIDI files), -1 when nothing is chosen.
struct GeneralOptions
{
    int16_t ShowLCDOnMouse = 1;
    int16_t AlternateLCDData = 1;
    int16_t ShowLCDOnAlarm = 1;
    int16_t ScrollMSGOnAlarm = 1;
    int16_t AllowSnooze = 1;
    int16_t SnoozeTime = 300; // shown "301"
    int16_t LimitAlarmTime = 1;
    int16_t AlarmDuration = 59; // shown "60"
    int16_t PlayMidis = 1;
    int16_t MidiList = 0; // -1 when the program folder holds no MIDI file
    bool TimeFormat24 = true; // TimeFormat(0) "24Hr"
    bool TimeFormat12 = false; // TimeFormat(1) "12Hr"

    bool twelveHour() const { return TimeFormat12; }

    friend bool operator==(const GeneralOptions &, const GeneralOptions &) = default;
};

// The start-up settings: only the settings file changes them.
struct StartupOptions
{
    int16_t ShowInSysTray = 0; // stored only
    int16_t ShowLCDOnStart = 0;
    int16_t ClearOnStart = 1;

    friend bool operator==(const StartupOptions &, const StartupOptions &) = default;
};

// The check marks of the popup menu items "Enable Alarm" and "Auto Hide".
struct MenuSwitches
{
    bool EnableAlarm = true;
    bool AutoHideLCD = true;

    friend bool operator==(const MenuSwitches &, const MenuSwitches &) = default;
};
