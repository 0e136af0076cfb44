#pragma once

#include "LocalTime.h"

// A moment on a day of no meaning of its own, for the tests of the schedules and the due test.
inline LocalTime at(int hour, int minute, int second, int day = 4, int month = 7, int year = 2031)
{
    return LocalTime { year, month, day, hour, minute, second };
}
