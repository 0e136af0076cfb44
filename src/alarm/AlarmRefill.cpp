#include "AlarmRefill.h"

#include "TimeText.h"

std::optional<AlarmRefill> refillFromAlarmTime(const std::string &AlarmTime, bool twelveHour)
{
    // AlarmTime is "Not set" or a valid "hh:mm:ss"; anything the parser refuses is "Not set".
    const std::optional<TimeOfDay> time = parseTimeText24(AlarmTime);
    if (!time)
        return std::nullopt;

    const std::string shown = twelveHour ? timeText12(time->hour, time->minute, time->second)
                                         : timeText24(time->hour, time->minute, time->second);
    AlarmRefill refill;
    refill.TimeHR = shown.substr(0, 2);
    refill.TimeMin = shown.substr(3, 2);
    refill.TimeSec = shown.substr(6, 2);
    if (twelveHour)
        refill.choice = shown.ends_with("PM") ? AmPmChoice::PM : AmPmChoice::AM;
    return refill;
}
