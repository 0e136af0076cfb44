#pragma once

#include <optional>
#include <string>

// Which AM/PM option the refill selects: in 24-hour mode the dialog clears both itself.
enum class AmPmChoice { Unchanged, AM, PM };

// The time fields as the alarm time dialog refills them from AlarmTime on activation.
struct AlarmRefill
{
    std::string TimeHR;
    std::string TimeMin;
    std::string TimeSec;
    AmPmChoice choice = AmPmChoice::Unchanged;
};

// The refill for the current time format, or nothing while AlarmTime is "Not set", when the
// time fields keep whatever they hold.
std::optional<AlarmRefill> refillFromAlarmTime(const std::string &AlarmTime, bool twelveHour);
