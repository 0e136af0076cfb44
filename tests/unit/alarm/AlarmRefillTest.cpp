/*
 * Checks how a stored 24-hour AlarmTime is split back into hour, minute and second fields for the
 * time format in use, with the AM or PM choice that goes with it.
 */
#include "AlarmRefill.h"

#include <gtest/gtest.h>

TEST(AlarmRefill, SplitsTheAlarmTimeInTheCurrentFormat)
{
    // In 12-hour form 19 becomes 07 with PM and hour 00 becomes 12 with AM, while noon stays 12
    // with PM. The 24-hour form leaves the choice unchanged.
    const struct
    {
        const char *name;
        const char *AlarmTime;
        bool twelveHour;
        const char *hours, *minutes, *seconds;
        AmPmChoice choice;
    } rows[] = {
        { "24-hour evening", "19:30:00", false, "19", "30", "00", AmPmChoice::Unchanged },
        { "12-hour evening", "19:30:00", true, "07", "30", "00", AmPmChoice::PM },
        { "12-hour past midnight", "00:15:00", true, "12", "15", "00", AmPmChoice::AM },
        { "12-hour noon", "12:00:59", true, "12", "00", "59", AmPmChoice::PM },
        { "24-hour midnight", "00:00:00", false, "00", "00", "00", AmPmChoice::Unchanged },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<AlarmRefill> refill
            = refillFromAlarmTime(row.AlarmTime, row.twelveHour);
        // The lines below dereference the optional, so the test has to end here when it is empty.
        ASSERT_TRUE(refill.has_value());
        EXPECT_EQ(refill->TimeHR, row.hours);
        EXPECT_EQ(refill->TimeMin, row.minutes);
        EXPECT_EQ(refill->TimeSec, row.seconds);
        EXPECT_EQ(refill->choice, row.choice);
    }
}

TEST(AlarmRefill, NothingWhileNotSet)
{
    EXPECT_FALSE(refillFromAlarmTime("Not set", false).has_value());
    EXPECT_FALSE(refillFromAlarmTime("Not set", true).has_value());
}
