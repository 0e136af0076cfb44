/*
 * Runs handAngles over times of day and compares both angles with values worked out from a full
 * turn of 6.28, first within float rounding, then for exact equality.
 */
#include "HandAngles.h"

#include <gtest/gtest.h>

TEST(HandAngles, HandsShowTheComingMinuteWithAFullTurnOf628)
{
    struct Row
    {
        const char *name;
        int H, M;
        float hour, minute;
    };
    // At 15:29 the coming minute is 15:30, so the hour angle is 930 / 720 x 6.28 = 8.1117 and the
    // minute angle is 30 / 60 x 6.28 = 3.14.
    const Row rows[] = {
        { "just past midnight", 0, 0, 0.0087222222f, 0.10466667f },
        { "hh:59 shows the next full hour", 10, 59, 5.7566667f, 6.28f },
        { "noon minus one minute points to twelve", 11, 59, 6.28f, 6.28f },
        { "23:59 is not reduced to one turn", 23, 59, 12.56f, 6.28f },
        { "half past three", 3, 29, 1.8316667f, 3.14f },
        { "afternoon runs on past one turn", 15, 29, 8.1116667f, 3.14f },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const HandAngles angles = handAngles(row.H, row.M);
        EXPECT_FLOAT_EQ(angles.hour, row.hour);
        EXPECT_FLOAT_EQ(angles.minute, row.minute);
    }
}

TEST(HandAngles, AnglesAreTheDoubleResultsHeldInSinglePrecision)
{
    // 23:59 works out to exactly 2 x 6.28 in double, so the float is the one nearest 12.56.
    EXPECT_EQ(handAngles(23, 59).hour, 12.56f);
    EXPECT_EQ(handAngles(0, 59).minute, 6.28f);
}
