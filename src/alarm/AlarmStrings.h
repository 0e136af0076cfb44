#pragma once

#include <string>

// The no-alarm sentinel, compared exactly.
inline constexpr const char *kNotSet = "Not set";

// The two texts the due test compares with the clock. AlarmTime is always "Not set" or a valid
// 24-hour "hh:mm:ss"; AlarmDate is "Not set", "" or month-day-year as mm-dd-20yy.
struct AlarmStrings
{
    std::string AlarmTime = kNotSet;
    std::string AlarmDate = kNotSet;
};
