/*
 * Flattens the general, startup, alarm and menu parts of a ConfigValues, together with its LCD dot
 * level, into a single string that tests can compare. The order of the fields is fixed, so equal
 * values give equal text. A field that is not streamed here cannot show up in a comparison, so a
 * new one needs its own entry.
 */
#pragma once

#include "ConfigValues.h"

#include <sstream>
#include <string>

// Every field by name, one a line, so that a failed comparison shows which fields differ.
inline std::string describe(const ConfigValues &values)
{
    const GeneralOptions &g = values.general;
    const StartupOptions &s = values.startup;
    const AlarmEntry &a = values.alarm;
    std::ostringstream text;
    // Square brackets mark where a value begins and ends, so an empty value or a blank at either
    // end can be seen in the output.
    text << "ShowLCDOnMouse=" << g.ShowLCDOnMouse << "\nAlternateLCDData=" << g.AlternateLCDData
         << "\nShowLCDOnAlarm=" << g.ShowLCDOnAlarm << "\nScrollMSGOnAlarm=" << g.ScrollMSGOnAlarm
         << "\nAllowSnooze=" << g.AllowSnooze << "\nSnoozeTime=" << g.SnoozeTime
         << "\nLimitAlarmTime=" << g.LimitAlarmTime << "\nAlarmDuration=" << g.AlarmDuration
         << "\nPlayMidis=" << g.PlayMidis << "\nMidiList=" << g.MidiList
         << "\nTimeFormat24=" << g.TimeFormat24 << "\nTimeFormat12=" << g.TimeFormat12
         << "\nShowInSysTray=" << s.ShowInSysTray << "\nShowLCDOnStart=" << s.ShowLCDOnStart
         << "\nClearOnStart=" << s.ClearOnStart << "\nDailyAlarm=" << a.DailyAlarm << "\nDateDay=["
         << a.DateDay << "]\nDateMth=[" << a.DateMth << "]\nDateYr=[" << a.DateYr << "]\nTimeSec=["
         << a.TimeSec << "]\nTimeMin=[" << a.TimeMin << "]\nTimeHR=[" << a.TimeHR
         << "]\nAMSelected=" << a.AMSelected << "\nPMSelected=" << a.PMSelected
         << "\nAlarmMessage=[" << a.AlarmMessage << "]\nLCDDotLevel=" << values.LCDDotLevel
         << "\nEnableAlarm=" << values.menu.EnableAlarm
         << "\nAutoHideLCD=" << values.menu.AutoHideLCD << "\n";
    return text.str();
}
