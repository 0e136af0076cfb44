/*
 * Checks when isAlarmDue reports an alarm, given the local time, the stored strings, the daily
 * setting and whether the clock comes up for alarms. An alarm is due during the 60 seconds that
 * start at its time, on the same day only, and its date matters only when it is not daily.
 */
#include "AlarmDue.h"
#include "TestTime.h"

#include <gtest/gtest.h>

TEST(AlarmDue, DueForTheMinuteFromTheAlarmTime)
{
    // The rows without a date rely on at() defaulting to 4 July 2031, the same day as this
    // AlarmDate.
    const AlarmStrings strings { "07:30:00", "07-04-2031" };
    const struct
    {
        const char *name;
        LocalTime now;
        bool due;
    } rows[] = {
        { "one second early", at(7, 29, 59), false },
        { "on the second", at(7, 30, 0), true },
        { "last second of the window", at(7, 30, 59), true },
        { "a minute after", at(7, 31, 0), false },
        { "another day", at(7, 30, 0, 5), false },
        { "another year", at(7, 30, 0, 4, 7, 2032), false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isAlarmDue(row.now, strings, 0, 1), row.due);
    }
}

TEST(AlarmDue, TheWindowStopsAtMidnight)
{
    // Sixty seconds from 23:59:30 would run to 00:00:29 on the next day. The alarm is daily, so it
    // is the time and not the date that ends the window at midnight.
    const AlarmStrings strings { "23:59:30", "" };
    EXPECT_TRUE(isAlarmDue(at(23, 59, 59), strings, 1, 1));
    EXPECT_FALSE(isAlarmDue(at(0, 0, 0, 5), strings, 1, 1));
    EXPECT_FALSE(isAlarmDue(at(0, 0, 29, 5), strings, 1, 1));
}

TEST(AlarmDue, TheDateCountsOnlyForADatedAlarm)
{
    const LocalTime now = at(7, 30, 10);
    const struct
    {
        const char *name;
        const char *AlarmDate;
        int16_t DailyAlarm;
        // The date is compared as text, so "7-4-2031" does not match a day written "07-04-2031".
        // Any nonzero DailyAlarm in the rows, including 2, skips the comparison.
        bool due;
    } rows[] = {
        { "dated, matching", "07-04-2031", 0, true },
        { "dated, empty date", "", 0, false },
        { "dated, Not set", "Not set", 0, false },
        { "dated, unpadded", "7-4-2031", 0, false },
        { "daily ignores an empty date", "", 1, true },
        { "daily ignores another date", "01-01-2020", 1, true },
        { "grey check box is daily", "Not set", 2, true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isAlarmDue(now, AlarmStrings { "07:30:00", row.AlarmDate }, row.DailyAlarm, 1),
            row.due);
    }
}

TEST(AlarmDue, NeverDueWithoutTheClockComingUpOrWithoutATime)
{
    const LocalTime now = at(7, 30, 0);
    EXPECT_FALSE(isAlarmDue(now, AlarmStrings { "07:30:00", "07-04-2031" }, 1, 0));
    // Midnight is the telling moment here: a "Not set" that was read as 00:00:00 would be due now.
    EXPECT_FALSE(isAlarmDue(at(0, 0, 0), AlarmStrings { "Not set", "07-04-2031" }, 1, 1));
    EXPECT_FALSE(isAlarmDue(now, AlarmStrings { "not set", "07-04-2031" }, 1, 1));
}
