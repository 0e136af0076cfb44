#include "AlarmTimeBuilder.h"

#include "AlarmStrings.h"
#include "TimeText.h"

#include <optional>

namespace {

// A time field reads as a number only when it holds one or two decimal digits, blanks around
// them allowed: the dialog pads what the user typed, but the settings file may hold anything,
// and a sign, a decimal point or a letter would otherwise turn into an alarm nobody set.
std::optional<int> fieldValue(const std::string &text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const size_t last = text.find_last_not_of(' ');
    const std::string digits = text.substr(first, last - first + 1);
    if (digits.size() > 2)
        return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::string BuildAlarmTime(const AlarmEntry &entry)
{
    const std::optional<int> hours = fieldValue(entry.TimeHR);
    const std::optional<int> minutes = fieldValue(entry.TimeMin);
    const std::optional<int> seconds = fieldValue(entry.TimeSec);
    if (!hours || !minutes || !seconds || *minutes > 59 || *seconds > 59)
        return kNotSet;

    const bool twelveHour = entry.PMSelected || entry.AMSelected;
    int hour24 = *hours;
    if (twelveHour) {
        if (*hours > 12)
            return kNotSet;
        // Hour 00 passes the dialog's checks; it is read as 12, so 00 AM is midnight and
        // 00 PM noon, the same as 12 AM and 12 PM.
        hour24 = *hours % 12 + (entry.PMSelected ? 12 : 0);
    } else if (*hours > 23) {
        return kNotSet;
    }
    return timeText24(hour24, *minutes, *seconds);
}

std::string joinAlarmDate(const AlarmEntry &entry)
{
    return entry.DateMth + "-" + entry.DateDay + "-" + "20" + entry.DateYr;
}
