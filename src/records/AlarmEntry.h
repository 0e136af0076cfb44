#pragma once

#include <cstdint>
#include <string>

// The alarm as entered in the alarm time and message dialogs. The texts are 8-bit (Latin-1)
// bytes, as the settings file stores them: at most 2 characters in each date and time field,
// at most 100 in the message, which never holds a line break.
struct AlarmEntry
{
    int16_t DailyAlarm = 0; // check box state 0, 1 or 2; non-zero rings every day
    std::string DateDay;
    std::string DateMth;
    std::string DateYr;
    std::string TimeSec;
    std::string TimeMin;
    std::string TimeHR;
    bool AMSelected = false; // AMPMTime(0) "AM"
    bool PMSelected = true; // AMPMTime(1) "PM"
    std::string AlarmMessage;
};

constexpr size_t kAlarmFieldLimit = 2;
constexpr size_t kAlarmMessageLimit = 100;
