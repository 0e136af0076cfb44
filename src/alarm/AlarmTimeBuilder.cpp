/*
 * Turns the alarm fields into the time and date texts that are stored. BuildAlarmTime parses each
 * time field with timeFieldValue, checks the ranges and converts to 24 hours before formatting,
 * while joinAlarmDate only joins its fields.
 */
#include "AlarmTimeBuilder.h"

#include "AlarmStrings.h"
#include "TimeText.h"

std::optional<int> timeFieldValue(const std::string &text)
{
    const size_t first = text.find_first_not_of(' ');
    // Empty and all-blank texts both end here, so the search for the last character below is sure
    // to find one.
    if (first == std::string::npos)
        return std::nullopt;
    const size_t last = text.find_last_not_of(' ');
    const std::string digits = text.substr(first, last - first + 1);
    // At most two digits keep the value within 0 to 99.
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

std::string BuildAlarmTime(const AlarmEntry &entry)
{
    const std::optional<int> hours = timeFieldValue(entry.TimeHR);
    const std::optional<int> minutes = timeFieldValue(entry.TimeMin);
    const std::optional<int> seconds = timeFieldValue(entry.TimeSec);
    if (!hours || !minutes || !seconds || *minutes > 59 || *seconds > 59)
        return kNotSet;

    // With PM chosen, hour 7 becomes 7 % 12 + 12 = 19; with AM, hour 12 becomes 12 % 12 + 0 = 0.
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
