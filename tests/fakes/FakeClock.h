#pragma once

#include "Clock.h"

#include <cstdint>

// A clock the test sets and moves. It keeps the milliseconds below the second, so that ticks of
// 500 ms or 250 ms add up to whole seconds as the real clock's would.
class FakeClock : public Clock
{
public:
    FakeClock();
    explicit FakeClock(const LocalTime &time);

    LocalTime now() const override;

    void set(const LocalTime &time);
    void set(int year, int month, int day, int hour, int minute, int second);
    // Moves on by milliseconds across seconds, midnight, months and years.
    void advanceMs(int64_t milliseconds);
    void advanceSeconds(int64_t seconds) { advanceMs(seconds * 1000); }

    // Milliseconds since 1970-01-01 00:00:00 of the fake local time: a steady count for fakes
    // that measure how long something lasts.
    int64_t millisecondsSinceEpoch() const { return m_msSinceEpoch; }

private:
    int64_t m_msSinceEpoch = 0;
};
