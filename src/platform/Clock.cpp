#include "Clock.h"

#include <ctime>

LocalTime SystemClock::now() const
{
    // The C library's clock, so that libfaketime moves the program's time in end-to-end tests.
    const std::time_t seconds = std::time(nullptr);
    std::tm local {};
    localtime_r(&seconds, &local);
    LocalTime time;
    time.year = local.tm_year + 1900;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    // A leap second reads as the last ordinary second of its minute.
    time.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return time;
}
