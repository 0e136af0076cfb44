/*
 * Checks a ringing alarm from start to stop. ringingStart and ringingStop decide what should
 * happen, startRinging and stopRinging change the state, and ShowMSGStep advances the ringing by
 * one quarter of a second. Each step scrolls or places the message, blinks the alarm line and
 * counts towards the time limit. The state and the LCD lines carry over from step to step, so the
 * tests reuse them wherever a sequence matters.
 */
#include "Ringing.h"

#include <gtest/gtest.h>

namespace {

GeneralOptions scrolling(bool scroll = true)
{
    GeneralOptions options;
    options.ScrollMSGOnAlarm = scroll ? 1 : 0;
    // Keeps the time limit out of the scrolling tests, so that running many steps cannot end the
    // ringing.
    options.LimitAlarmTime = 0;
    return options;
}

GeneralOptions limited(int16_t AlarmDuration)
{
    GeneralOptions options;
    options.LimitAlarmTime = 1;
    options.AlarmDuration = AlarmDuration;
    return options;
}

// The step at which the limit stops the ringing, or 0 when it does not within maxSteps.
int stepOfLimit(RingingState &state, const GeneralOptions &options, int maxSteps)
{
    // The texts are not looked at here. The state belongs to the caller, so elapsed time adds up
    // over several calls while the returned step counts from 1 in each.
    LCDLines lines;
    for (int step = 1; step <= maxSteps; ++step) {
        if (ShowMSGStep(state, lines, "Wake", options) == RingingStep::LimitReached)
            return step;
    }
    return 0;
}

std::string blanks(size_t count)
{
    return std::string(count, ' ');
}

} // namespace

TEST(Ringing, TheMessageScrollsInFromTheRight)
{
    // The message follows 15 blanks and the line shows up to 16 characters from ScrollPos on. For
    // "ABC" that is 18 characters: step 4 leaves 15 of them and step 18 only the "C". Step 19 is
    // past the end and shows blanks, and step 20 starts over, so a cycle takes 15 + 3 + 1 steps.
    const struct
    {
        int step;
        std::string top;
    } rows[] = {
        { 1, blanks(15) + "A" },
        { 3, blanks(13) + "ABC" },
        { 4, blanks(12) + "ABC" }, // the line ends with the message, 15 characters
        { 18, "C" },
        { 19, blanks(16) },
        { 20, blanks(15) + "A" },
    };
    RingingState state;
    LCDLines lines;
    startRinging(state);
    // Counts across the rows, so their step numbers must ascend; each row only runs the steps
    // still missing.
    int step = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.step);
        while (step < row.step) {
            ShowMSGStep(state, lines, "ABC", scrolling());
            ++step;
        }
        EXPECT_EQ(lines.LCDText, row.top);
    }
}

TEST(Ringing, AnEmptyMessageScrollsBlanksInACycleOfSixteen)
{
    RingingState state;
    LCDLines lines;
    startRinging(state);
    for (int step = 1; step <= 16; ++step) {
        SCOPED_TRACE(step);
        ShowMSGStep(state, lines, "", scrolling());
        EXPECT_EQ(lines.LCDText.find_first_not_of(' '), std::string::npos);
        // ScrollPos already points to the next step. With no message the cycle is 15 + 0 + 1 = 16
        // steps, so the sixteenth puts it back to 1.
        EXPECT_EQ(state.ScrollPos, step == 16 ? 1 : step + 1);
    }
}

TEST(Ringing, WithoutScrollingTheTopLineIsTheMessageStart)
{
    RingingState state;
    LCDLines lines;
    startRinging(state);
    ShowMSGStep(state, lines, "", scrolling(false));
    EXPECT_EQ(lines.LCDText, "");
    for (int step = 1; step <= 3; ++step) {
        ShowMSGStep(state, lines, "Take the bread out of the oven", scrolling(false));
        // The line takes the first 16 characters and drops the rest. Repeated steps give the same
        // text because the scroll position does not move in this mode.
        EXPECT_EQ(lines.LCDText, "Take the bread o");
    }
    EXPECT_EQ(state.ScrollPos, 1);
}

TEST(Ringing, AShortenedMessageStartsTheCycleAgain)
{
    RingingState state;
    LCDLines lines;
    startRinging(state);
    for (int step = 1; step <= 18; ++step)
        ShowMSGStep(state, lines, "ABC", scrolling());
    // Position 19 is one past the 18 characters of the padded "ABC". The padded "A" has only 16,
    // so the next step finds nothing to show, draws blanks and goes back to 1 instead of reading
    // beyond the text.
    ASSERT_EQ(state.ScrollPos, 19);
    ShowMSGStep(state, lines, "A", scrolling());
    EXPECT_EQ(state.ScrollPos, 1);
    EXPECT_EQ(lines.LCDText, blanks(16));
}

TEST(Ringing, TheAlarmLineBlinksFromProgramStart)
{
    RingingState state;
    LCDLines lines;
    // Starting does not touch the lines. The blink depends on what LCDFlashText holds at the
    // moment, so the same lines object must be passed to each step.
    startRinging(state);
    ShowMSGStep(state, lines, "ABC", scrolling());
    EXPECT_EQ(lines.LCDFlashText, "     Alarm!");
    ShowMSGStep(state, lines, "ABC", scrolling());
    EXPECT_EQ(lines.LCDFlashText, "");

    // A ringing that begins with the line still lit from the last one begins by clearing it.
    lines.LCDFlashText = kAlarmFlashText;
    stopRinging(state);
    startRinging(state);
    ShowMSGStep(state, lines, "ABC", scrolling());
    EXPECT_EQ(lines.LCDFlashText, "");
}

TEST(Ringing, TheLimitEndsTheRingingAtItsStep)
{
    const struct
    {
        int16_t AlarmDuration;
        int step; // 0: never within the steps tried
    } rows[] = { { 0, 4 }, { 59, 240 }, { 998, 3996 }, { -1, 0 } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.AlarmDuration);
        RingingState state;
        startRinging(state);
        EXPECT_EQ(stepOfLimit(state, limited(row.AlarmDuration), 5000), row.step);
    }
}

TEST(Ringing, ALimitLoweredBelowTheCountIsNeverMet)
{
    RingingState state;
    startRinging(state);
    // 100 steps make 25 seconds, well short of 60. The new limit of 9 asks for 10 seconds, which
    // the count has left behind, and later steps do not meet it.
    ASSERT_EQ(stepOfLimit(state, limited(59), 100), 0);
    EXPECT_EQ(stepOfLimit(state, limited(9), 5000), 0);
}

TEST(Ringing, ClearingTheLimitPausesTheCount)
{
    RingingState state;
    startRinging(state);
    ASSERT_EQ(stepOfLimit(state, limited(1), 6), 0); // 1.5 of 2 seconds
    GeneralOptions paused = limited(1);
    paused.LimitAlarmTime = 0;
    EXPECT_EQ(stepOfLimit(state, paused, 50), 0);
    EXPECT_FLOAT_EQ(state.AlarmElapsed, 1.5f);
    // The count stood still at 1.5 seconds during the 50 steps without a limit, so two more
    // quarter seconds reach the 2 seconds that a duration of 1 allows.
    EXPECT_EQ(stepOfLimit(state, limited(1), 50), 2);
}

TEST(Ringing, StartAndStopSetTheirPartOfTheState)
{
    RingingState state;
    state.ScrollPos = 7;
    state.AlarmElapsed = 3.0f;
    startRinging(state);
    EXPECT_TRUE(state.AlarmRinging);
    EXPECT_EQ(state.ScrollPos, 1);
    // Starting resets only the scroll position. The elapsed time is cleared by stopRinging, so a
    // ringing that was not stopped properly would hand its count to the next one.
    EXPECT_FLOAT_EQ(state.AlarmElapsed, 3.0f);

    state.ScrollPos = 9;
    stopRinging(state);
    EXPECT_FALSE(state.AlarmRinging);
    EXPECT_EQ(state.AlarmElapsed, 0.0f);
    EXPECT_EQ(state.ScrollPos, 9);
}

TEST(Ringing, AStartNeedsEnableAlarmAndBringsOnlyAHiddenWindowUp)
{
    struct Row
    {
        const char *name;
        bool EnableAlarm;
        int16_t PlayMidis;
        bool visible;
        bool rings;
        bool toggleMusic;
        bool showOnTop;
    };
    // Music depends on PlayMidis being nonzero, and coming up on top depends on the window being
    // hidden. With the alarm disabled all three answers are false, whatever the other inputs say.
    const Row rows[] = {
        { "hidden, with music", true, 1, false, true, true, true },
        { "a music value of 2 counts as set", true, 2, false, true, true, true },
        { "already visible: stays where it is", true, 1, true, true, true, false },
        { "without music", true, 0, false, true, false, true },
        { "enable alarm unchecked", false, 1, false, false, false, false },
        { "enable alarm unchecked, visible", false, 1, true, false, false, false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const RingingStart start = ringingStart(row.EnableAlarm, row.PlayMidis, row.visible);
        EXPECT_EQ(start.rings, row.rings);
        EXPECT_EQ(start.toggleMusic, row.toggleMusic);
        EXPECT_EQ(start.showOnTop, row.showOnTop);
    }
}

TEST(Ringing, AStopActsOnlyWhileRingingAndNeverStartsMusic)
{
    struct Row
    {
        const char *name;
        bool ringing;
        bool musicPlaying;
        bool stops;
        bool toggleMusic;
    };
    // The music command is a toggle, so it may be asked for only while music plays; otherwise
    // stopping would start it. A preview that plays with no alarm ringing is left alone.
    const Row rows[] = {
        { "ringing with music", true, true, true, true },
        { "ringing, music already stopped", true, false, true, false },
        { "not ringing", false, false, false, false },
        { "not ringing, a preview plays", false, true, false, false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const RingingStop stop = ringingStop(row.ringing, row.musicPlaying);
        EXPECT_EQ(stop.stops, row.stops);
        EXPECT_EQ(stop.toggleMusic, row.toggleMusic);
        EXPECT_EQ(stop.hide, row.stops);
        // A real stop returns the timer to one tick a second. The 0 goes with a stop that does
        // nothing.
        EXPECT_EQ(stop.intervalMs, row.stops ? 1000 : 0);
    }
}

TEST(Ringing, TheToolTipSaysHowToTurnTheAlarmOff)
{
    EXPECT_STREQ(lcdToolTip(true), "Double click to turn alarm off");
    EXPECT_STREQ(lcdToolTip(false), "LCD Alarm Clock");
}
