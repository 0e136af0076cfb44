#pragma once

// A local date and time to the whole second, as the clock seam hands it out.
struct LocalTime
{
    int year = 2000;
    int month = 1; // 1 to 12
    int day = 1; // 1 to 31
    int hour = 0; // 0 to 23
    int minute = 0; // 0 to 59
    int second = 0; // 0 to 59

    int secondsSinceMidnight() const { return hour * 3600 + minute * 60 + second; }
};
