#pragma once

#include "AlarmStrings.h"
#include "LocalTime.h"

#include <cstdint>

// Whether the alarm is due at now: from the alarm time to 59 seconds after it, on the alarm
// date unless the alarm is daily, and only while the clock is to come up for an alarm.
bool isAlarmDue(
    const LocalTime &now, const AlarmStrings &strings, int16_t DailyAlarm, int16_t ShowLCDOnAlarm);
