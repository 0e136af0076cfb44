/*
 * Builds the clock's zero-padded time and date texts and reads the 24-hour one back. The LocalTime
 * overloads pass their fields to the integer ones, and the 12-hour text is the 24-hour one with
 * the hour remapped and a suffix added.
 */
#include "TimeText.h"

#include <cstdio>

std::string timeText24(int hour, int minute, int second)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
    return text;
}

std::string timeText24(const LocalTime &time)
{
    return timeText24(time.hour, time.minute, time.second);
}

std::string timeText12(int hour, int minute, int second)
{
    // Hour 0 is 12 AM and hour 12 is 12 PM.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    // The suffix comes from the original hour, not the remapped one: 13:05:09 gives "01:05:09 PM".
    return timeText24(hour12, minute, second) + (hour < 12 ? " AM" : " PM");
}

std::string timeText12(const LocalTime &time)
{
    return timeText12(time.hour, time.minute, time.second);
}

std::string dateText(const LocalTime &time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", time.month, time.day, time.year);
    return text;
}

std::optional<TimeOfDay> parseTimeText24(const std::string &text)
{
    // The length is tested first, so the fixed indexes below stay inside the text.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return std::nullopt;
    // Gives -1 unless both characters are digits, which the range check below then rejects.
    auto twoDigits = [&](size_t at) -> int {
        const char a = text[at], b = text[at + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9')
            return -1;
        return (a - '0') * 10 + (b - '0');
    };
    const TimeOfDay time { twoDigits(0), twoDigits(3), twoDigits(6) };
    if (time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59 || time.second < 0
        || time.second > 59)
        return std::nullopt;
    return time;
}
