/*
 * Feeds digitValues a table of clock texts and compares the four numbers it returns with the hour
 * and minute digits, whatever the seconds hold.
 */
#include "DigitValues.h"

#include <gtest/gtest.h>

TEST(DigitValues, HoursAndMinutesOfThe24HourText)
{
    struct Row
    {
        const char *name;
        std::string time24;
        std::array<int16_t, 4> digits;
    };
    // A one-digit hour stays in the first place: "7:" gives 7, 0 and not 0, 7.
    const Row rows[] = {
        { "leading zero of the hour shows", "09:05:30", { 0, 9, 0, 5 } },
        { "midnight", "00:00:00", { 0, 0, 0, 0 } },
        { "last second of the day", "23:59:59", { 2, 3, 5, 9 } },
        { "afternoon stays 24-hour", "13:05:00", { 1, 3, 0, 5 } },
        { "a short text gives 0 for what it lacks", "7:", { 7, 0, 0, 0 } },
        { "an empty text gives zeros", "", { 0, 0, 0, 0 } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(digitValues(row.time24), row.digits);
    }
}
