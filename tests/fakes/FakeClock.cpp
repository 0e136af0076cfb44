/*
 * Keeps the time as one millisecond count since 1970-01-01, so that moving on is a plain addition.
 * set folds a date and time into the count through daysFromCivil, and now splits it again through
 * floorDiv and civilFromDays.
 */
#include "FakeClock.h"

namespace {

constexpr int64_t kMsPerDay = 86'400'000;

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar, and back
// (H. Hinnant's civil calendar algorithms).
int64_t daysFromCivil(int64_t year, int month, int day)
{
    // The year starts in March here, which puts the leap day last: January and February belong to
    // the year before.
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Days since 1 March: for 4 July the month index is 4, (153 * 4 + 2) / 5 = 122, and 122 + 4 -
    // 1 = 125.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era is 400 years or 146097 days, and 719468 days run from 0000-03-01 to 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(int64_t days, int &year, int &month, int &day)
{
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra
        = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

int64_t floorDiv(int64_t value, int64_t divisor)
{
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace

FakeClock::FakeClock()
{
    set(LocalTime {});
}

FakeClock::FakeClock(const LocalTime &time)
{
    set(time);
}

LocalTime FakeClock::now() const
{
    // Rounding down keeps msOfDay from going negative before 1970: -1 ms is day -1 and 86,399,999
    // ms into it.
    const int64_t days = floorDiv(m_msSinceEpoch, kMsPerDay);
    const int64_t msOfDay = m_msSinceEpoch - days * kMsPerDay;
    LocalTime time;
    civilFromDays(days, time.year, time.month, time.day);
    const int64_t secondOfDay = msOfDay / 1000;
    time.hour = static_cast<int>(secondOfDay / 3600);
    time.minute = static_cast<int>(secondOfDay / 60 % 60);
    time.second = static_cast<int>(secondOfDay % 60);
    return time;
}

void FakeClock::set(const LocalTime &time)
{
    // Milliseconds left over from earlier ticks are dropped: the count starts on a whole second.
    m_msSinceEpoch = daysFromCivil(time.year, time.month, time.day) * kMsPerDay
        + (static_cast<int64_t>(time.hour) * 3600 + time.minute * 60 + time.second) * 1000;
}

void FakeClock::set(int year, int month, int day, int hour, int minute, int second)
{
    set(LocalTime { year, month, day, hour, minute, second });
}

void FakeClock::advanceMs(int64_t milliseconds)
{
    m_msSinceEpoch += milliseconds;
}
