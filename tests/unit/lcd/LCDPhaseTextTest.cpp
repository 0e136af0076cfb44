/*
 * Checks the two steps behind the panel's text: nextDisplayPhase moves a counter on at each tick,
 * and panelText turns the phase into the characters to show. Phases 0 to 2 give the time of day, 3
 * and 4 the alarm time.
 */
#include "LCDPhaseText.h"

#include <gtest/gtest.h>

TEST(LCDPhaseText, AlternatingRunsThreeTimePhasesThenTwoAlarmPhases)
{
    // Each result is fed back in as the next input. Starting from 0, the first tick already gives
    // 1, so the cycle of five reads 1, 2, 3, 4, 0.
    uint8_t phase = 0;
    std::string seen;
    for (int tick = 0; tick < 10; ++tick) {
        phase = nextDisplayPhase(phase, true);
        seen += char('0' + phase);
    }
    EXPECT_EQ(seen, "1234012340");
}

TEST(LCDPhaseText, NotAlternatingAlwaysGivesPhaseZero)
{
    // Phases 3 and 4 matter here: the alarm text must give way at once and not finish its turn.
    for (uint8_t phase : { 0, 2, 3, 4 })
        EXPECT_EQ(nextDisplayPhase(phase, false), 0);
}

TEST(LCDPhaseText, TextOfEachPhaseInBothModes)
{
    const LocalTime afternoon { 2024, 3, 9, 14, 5, 9 };
    const LocalTime midnight { 2024, 3, 9, 0, 0, 0 };
    struct Row
    {
        const char *name;
        uint8_t phase;
        LocalTime now;
        bool twelveHour;
        std::string alarmTime;
        std::string text;
    };
    const Row rows[] = {
        { "24-hour time fills the line", 0, afternoon, false, "07:30:00", "Time:14:05:09   " },
        { "phase 2 still shows the time", 2, afternoon, false, "07:30:00", "Time:14:05:09   " },
        { "12-hour time", 1, afternoon, true, "07:30:00", "Time:02:05:09 PM" },
        { "12-hour midnight is 12 AM", 0, midnight, true, "Not set", "Time:12:00:00 AM" },
        { "24-hour alarm time", 3, afternoon, false, "07:30:00", "Alarm Time          07:30:00" },
        { "12-hour alarm time", 4, afternoon, true, "19:30:00", "Alarm Time          07:30:00 PM" },
        { "24-hour no alarm", 3, afternoon, false, "Not set", "Alarm Time          Not set" },
        { "12-hour no alarm shows Not set as it stands", 3, afternoon, true, "Not set",
            "Alarm Time          Not set" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(panelText(row.phase, row.now, row.twelveHour, row.alarmTime), row.text);
    }
}
