#include "AlarmDue.h"

#include "TimeText.h"

#include <optional>

bool isAlarmDue(
    const LocalTime &now, const AlarmStrings &strings, int16_t DailyAlarm, int16_t ShowLCDOnAlarm)
{
    if (strings.AlarmTime == kNotSet)
        return false;
    const std::optional<TimeOfDay> alarm = parseTimeText24(strings.AlarmTime);
    if (!alarm)
        return false;

    // Seconds since midnight on both sides, so an alarm late in the evening stops being due at
    // midnight instead of running into the next day.
    const int nowSeconds = now.secondsSinceMidnight();
    const int alarmSeconds = alarm->secondsSinceMidnight();
    if (nowSeconds < alarmSeconds || nowSeconds >= alarmSeconds + 60)
        return false;
    if (DailyAlarm == 0 && dateText(now) != strings.AlarmDate)
        return false;
    return ShowLCDOnAlarm != 0;
}
