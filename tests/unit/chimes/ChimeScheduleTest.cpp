/*
 * Feeds fixed local times to timeLeft and chimeScheduleTick and compares the countdowns, captions,
 * sounds and hand redraws they return. Both take the time as their argument, so no clock is
 * involved. Tables cover the edges of the firing windows, and a last test runs through every
 * second of a day to count how often each sound comes up.
 */
#include "ChimeSchedule.h"
#include "TestTime.h"

#include <gtest/gtest.h>

#include <map>

TEST(ChimeSchedule, TimeLeftCountsDownToMidnight)
{
    struct Row
    {
        const char *name;
        LocalTime now;
        int32_t secondsToMidnight;
        double hoursLeft;
        double minutesLeft;
        int32_t secondsLeft;
    };
    // Midnight counts as a whole day ahead, 24 hours and not 0. For 10:15:20, 86400 - 36920 =
    // 49480 seconds, which split into 13 h, 44 min and 40 s.
    const Row rows[] = {
        { "midnight", at(0, 0, 0), 86400, 24, 0, 0 },
        { "last second of the day", at(23, 59, 59), 1, 0, 0, 1 },
        { "on the half hour", at(12, 30, 0), 41400, 11, 30, 0 },
        { "inside a minute", at(10, 15, 20), 49480, 13, 44, 40 },
        { "on a full hour", at(13, 0, 0), 39600, 11, 0, 0 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const TimeLeft left = timeLeft(row.now);
        EXPECT_EQ(left.SecondsToMidnight, row.secondsToMidnight);
        EXPECT_EQ(left.HoursLeft, row.hoursLeft);
        EXPECT_EQ(left.MinutesLeft, row.minutesLeft);
        EXPECT_EQ(left.SecondsLeft, row.secondsLeft);
    }
}

TEST(ChimeSchedule, Label1CountsDownToSecondTwentyFour)
{
    struct Row
    {
        int second;
        const char *caption;
    };
    // Up to second 23 the caption is 24 minus the second, at 24 it is blank, and from 25 on it is
    // 84 minus the second, counting towards second 24 of the next minute.
    const Row rows[] = { { 0, "24" }, { 23, "1" }, { 24, "" }, { 25, "59" }, { 59, "25" } };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.second);
        EXPECT_EQ(chimeScheduleTick(at(7, 41, row.second)).label1Caption, row.caption);
    }
}

TEST(ChimeSchedule, EachFiringWindowRunsItsEntryAndNothingElseRuns)
{
    struct Row
    {
        const char *name;
        LocalTime now;
        // Zero when nothing fires. In the toll rows the entry is 28 minus the hour, so 09:59:59
        // gives 19, while the strokes follow the hour about to begin.
        int entry;
        int16_t soundId;
        bool redrawHands;
    };
    const Row rows[] = {
        { "toll at 23:59:59 strikes twelve", at(23, 59, 59), 5, 12, false },
        { "toll at 00:59:59 strikes one", at(0, 59, 59), 28, 1, false },
        { "toll at 11:59:59 strikes twelve", at(11, 59, 59), 17, 12, false },
        { "toll at 12:59:59 strikes one", at(12, 59, 59), 16, 1, false },
        { "toll at 09:59:59 strikes ten", at(9, 59, 59), 19, 10, false },
        { "full-hour chime opens at 59:27", at(4, 59, 27), 1, 16, false },
        { "full-hour chime at 59:28", at(4, 59, 28), 1, 16, false },
        { "full-hour chime closes at 59:29", at(4, 59, 29), 1, 16, false },
        { "nothing at 59:26", at(4, 59, 26), 0, 0, false },
        { "nothing at 59:30", at(4, 59, 30), 0, 0, false },
        { "nothing at 59:58", at(4, 59, 58), 0, 0, false },
        { "nothing on the hour", at(5, 0, 0), 0, 0, false },
        { "nothing at midnight", at(0, 0, 0), 0, 0, false },
        { "quarter chime at 14:59", at(8, 14, 59), 4, 13, false },
        { "half-hour chime at 29:59", at(8, 29, 59), 3, 14, false },
        { "three-quarter chime at 44:59", at(8, 44, 59), 2, 15, false },
        { "nothing at 14:58", at(8, 14, 58), 0, 0, false },
        { "nothing at 15:00", at(8, 15, 0), 0, 0, false },
        { "nothing at 29:58", at(8, 29, 58), 0, 0, false },
        { "hands at second 24", at(8, 3, 24), 29, 0, true },
        { "hands at second 24 of minute 59", at(8, 59, 24), 30, 0, true },
        { "no hands at second 25", at(8, 3, 25), 0, 0, false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const ChimeStep step = chimeScheduleTick(row.now);
        EXPECT_EQ(step.entry, row.entry);
        EXPECT_EQ(step.soundId, row.soundId);
        EXPECT_EQ(step.redrawHands, row.redrawHands);
    }
}

// Every second of one day: each sound fires in exactly the seconds its window holds.
TEST(ChimeSchedule, WholeDayHasEveryWindowOnceAnHourWithItsLength)
{
    std::map<int16_t, int> soundSeconds;
    int redrawSeconds = 0;
    for (int s = 0; s < 86400; ++s) {
        // Second 35999 of the day becomes 9, 599 % 60 = 59 and 59, that is 09:59:59.
        const ChimeStep step = chimeScheduleTick(at(s / 3600, s / 60 % 60, s % 60));
        if (step.soundId != 0)
            ++soundSeconds[step.soundId];
        redrawSeconds += step.redrawHands;
        // A sound and a hand redraw never share a second, so one step has no need to carry both.
        EXPECT_FALSE(step.soundId != 0 && step.redrawHands);
    }
    // Each toll has a one-second window before noon and another twelve hours later.
    for (int16_t strokes = 1; strokes <= 12; ++strokes)
        EXPECT_EQ(soundSeconds[strokes], 2) << strokes << " strokes";
    EXPECT_EQ(soundSeconds[13], 24);
    EXPECT_EQ(soundSeconds[14], 24);
    EXPECT_EQ(soundSeconds[15], 24);
    // The full-hour chime's window spans the three seconds 59:27 to 59:29, so it comes up three
    // times an hour.
    EXPECT_EQ(soundSeconds[16], 3 * 24);
    EXPECT_EQ(redrawSeconds, 24 * 60);
}
