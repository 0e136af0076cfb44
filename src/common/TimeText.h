#pragma once

#include "LocalTime.h"

#include <optional>
#include <string>

// The clock's texts: "hh:mm:ss" (24-hour), "hh:mm:ss AM" / "hh:mm:ss PM" (12-hour) and the
// date text "mm-dd-yyyy" that a dated alarm is compared with.
std::string timeText24(int hour, int minute, int second);
std::string timeText24(const LocalTime &time);
std::string timeText12(int hour, int minute, int second);
std::string timeText12(const LocalTime &time);
std::string dateText(const LocalTime &time);

struct TimeOfDay
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    int secondsSinceMidnight() const { return hour * 3600 + minute * 60 + second; }
};

// Reads a valid 24-hour "hh:mm:ss" text (exactly 8 characters, two digits each, in range).
std::optional<TimeOfDay> parseTimeText24(const std::string &text);
