/*
 * Checks the decision taken at each timer tick. systemTick receives the previous state and the
 * current inputs and returns a new state with the actions to carry out, so the caller has to feed
 * the state back in. A normal tick counts down to hiding, composes the panel if the window is
 * still visible, asks for the keys and tests the alarm. A ringing tick replaces all of that with
 * one ringing step, provided the clock is to show on alarm.
 */
#include "SystemTick.h"

#include "Ringing.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// A visible, idle window at 10:00:05 with the default settings and no alarm set.
TickInputs idleInputs()
{
    TickInputs inputs;
    // Fields run from year to second. The tests below build their alarm strings to match this
    // moment, so changing it would break their expected values.
    inputs.now = LocalTime { 2026, 12, 19, 10, 0, 5 };
    inputs.windowVisible = true;
    return inputs;
}

// Runs count ticks one second apart, feeding each tick's hide back into the window's
// visibility, as the window does.
std::vector<TickDecision> runTicks(TickState &state, TickInputs &inputs, int count)
{
    std::vector<TickDecision> decisions;
    for (int tick = 0; tick < count; ++tick) {
        // Advances before the tick, so the first one sees 10:00:06. Nothing carries into the
        // minute, so count must stay below 55 when starting from second 5.
        ++inputs.now.second;
        decisions.push_back(systemTick(state, inputs));
        // The state is the caller's own object, so a later call continues where this run ended.
        // The same goes for the inputs.
        state = decisions.back().state;
        if (decisions.back().hide)
            inputs.windowVisible = false;
    }
    return decisions;
}

// Answers the keys as the test sets them and records every query in order.
class ScriptedKeys : public KeyState
{
public:
    explicit ScriptedKeys(std::map<int, int16_t> answers) : m_answers(std::move(answers)) { }
    int16_t GetAsyncKeyState(int virtualKey) override
    {
        // Recorded before the lookup, so a query for a key without an answer is listed too.
        queries.push_back(virtualKey);
        const auto found = m_answers.find(virtualKey);
        // A key the test did not mention answers 0, meaning neither down nor pressed since the
        // last query.
        return found == m_answers.end() ? 0 : found->second;
    }
    std::vector<int> queries;

private:
    std::map<int, int16_t> m_answers;
};

} // namespace

TEST(SystemTick, VisibleTicksGoThroughThePhasesFromOneWithTheirTexts)
{
    TickState state;
    TickInputs inputs = idleInputs();
    // The default state has ShowTicks at 0, so with auto hide on the very first tick would hide
    // the window and draw nothing.
    inputs.menu.AutoHideLCD = false;
    const std::vector<TickDecision> ticks = runTicks(state, inputs, 8);
    // The phase moves on before the text is chosen, which is why the first tick shows phase 1.
    // Phases 0 to 2 show the time and 3 and 4 the alarm time, so five ticks make a round. The
    // seconds keep running during the alarm phases: 07 is followed by 10.
    const struct
    {
        uint8_t phase;
        const char *text;
    } rows[] = {
        { 1, "Time:10:00:06   " },
        { 2, "Time:10:00:07   " },
        { 3, "Alarm Time          Not set" },
        { 4, "Alarm Time          Not set" },
        { 0, "Time:10:00:10   " },
        { 1, "Time:10:00:11   " },
        { 2, "Time:10:00:12   " },
        { 3, "Alarm Time          Not set" },
    };
    for (size_t index = 0; index < ticks.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(ticks[index].state.DisplayPhase, rows[index].phase);
        EXPECT_TRUE(ticks[index].redraw);
        EXPECT_EQ(ticks[index].LCDText, rows[index].text);
    }
}

TEST(SystemTick, ThePanelTextFollowsTheTimeFormatAndTheAlarmTime)
{
    TickInputs inputs = idleInputs();
    inputs.now = LocalTime { 2026, 12, 19, 14, 5, 9 };
    inputs.menu.AutoHideLCD = false;
    inputs.general.TimeFormat24 = false;
    inputs.general.TimeFormat12 = true;
    inputs.alarm.AlarmTime = "07:30:00";
    // Phase 0 moves to 1 and shows the time, while phase 2 in the next line moves to 3 and shows
    // the alarm. Both use the 12-hour format, so 14 becomes 02 PM.
    EXPECT_EQ(systemTick(TickState { 0, 0 }, inputs).LCDText, "Time:02:05:09 PM");
    EXPECT_EQ(systemTick(TickState { 0, 2 }, inputs).LCDText, "Alarm Time          07:30:00 AM");
}

TEST(SystemTick, WithoutAlternatingEveryVisibleTickShowsTheTime)
{
    // Starts in an alarm phase, so the test also shows that switching alternation off returns to
    // phase 0 at once instead of finishing the round.
    TickState state { 0, 3 };
    TickInputs inputs = idleInputs();
    inputs.menu.AutoHideLCD = false;
    inputs.general.AlternateLCDData = 0;
    for (const TickDecision &tick : runTicks(state, inputs, 6)) {
        EXPECT_EQ(tick.state.DisplayPhase, 0);
        EXPECT_EQ(tick.LCDText.substr(0, 5), "Time:");
    }
}

TEST(SystemTick, AHiddenWindowKeepsItsPhaseAndIsNotDrawn)
{
    TickState state { 0, 2 };
    TickInputs inputs = idleInputs();
    inputs.windowVisible = false;
    for (const TickDecision &tick : runTicks(state, inputs, 4)) {
        EXPECT_FALSE(tick.redraw);
        EXPECT_TRUE(tick.LCDText.empty());
        EXPECT_EQ(tick.state.DisplayPhase, 2);
    }
    // Shown again, the window goes on from where it stood.
    inputs.windowVisible = true;
    inputs.menu.AutoHideLCD = false;
    // The phase was left at 2 during the hidden ticks, so the first visible one moves to 3.
    EXPECT_EQ(systemTick(state, inputs).state.DisplayPhase, 3);
}

TEST(SystemTick, AutoHideHidesOnTheEighthTickAfterATrayMessage)
{
    // Each tick takes one off before testing for 0. Seven ticks leave 7 down to 1 and still draw,
    // and the eighth reaches 0 and hides.
    TickState state { 8, 0 };
    TickInputs inputs = idleInputs();
    const std::vector<TickDecision> ticks = runTicks(state, inputs, 10);
    for (int index = 0; index < 7; ++index) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(ticks[index].hide);
        EXPECT_TRUE(ticks[index].redraw);
        EXPECT_EQ(ticks[index].state.ShowTicks, 7 - index);
    }
    // The tick that hides draws nothing: the window is hidden before the panel is composed.
    EXPECT_TRUE(ticks[7].hide);
    EXPECT_FALSE(ticks[7].redraw);
    EXPECT_EQ(ticks[7].state.ShowTicks, 0);
    // The counter stays at 0, and the hide is asked again on every later tick.
    EXPECT_TRUE(ticks[8].hide);
    EXPECT_TRUE(ticks[9].hide);
    EXPECT_EQ(ticks[9].state.ShowTicks, 0);
}

TEST(SystemTick, AutoHideWaitsForTheMenuAndNeedsItsSwitch)
{
    struct Row
    {
        const char *name;
        bool autoHide;
        bool popupOpen;
        int16_t ShowTicks;
        bool hide;
    };
    // The countdown happens before the test, so ShowTicks 1 hides on this very tick and 2 does
    // not. An open menu only postpones the hiding: once it is closed, a count already at 0 hides
    // at the next tick.
    const Row rows[] = {
        { "counted down", true, false, 1, true },
        { "menu open", true, true, 1, false },
        { "menu open, long at 0", true, true, 0, false },
        { "menu closed again", true, false, 0, true },
        { "auto hide off", false, false, 0, false },
        { "auto hide off, counted down", false, false, 1, false },
        { "still counting", true, false, 2, false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TickInputs inputs = idleInputs();
        inputs.menu.AutoHideLCD = row.autoHide;
        inputs.popupOpen = row.popupOpen;
        const TickDecision tick = systemTick(TickState { row.ShowTicks, 0 }, inputs);
        EXPECT_EQ(tick.hide, row.hide);
        // The window is visible at the start of each case, so it is drawn unless this tick hides
        // it.
        EXPECT_EQ(tick.redraw, !row.hide);
    }
}

TEST(SystemTick, ARingingTickOnlyRunsTheRingingStepAtTheRingingInterval)
{
    TickInputs inputs = idleInputs();
    inputs.AlarmRinging = true;
    // The alarm time equals the current time and the alarm is daily, so a normal tick would find
    // it due. ShowTicks 1 would likewise reach 0 and hide. The false results below therefore prove
    // that those steps were skipped.
    inputs.alarm.AlarmTime = "10:00:05";
    inputs.DailyAlarm = 1;
    const TickState state { 1, 2 };
    const TickDecision tick = systemTick(state, inputs);
    EXPECT_TRUE(tick.ringingStep);
    EXPECT_EQ(tick.intervalMs, kRingingTickMs);
    // Nothing counts, hides, draws, reads the keys or tests the alarm.
    EXPECT_EQ(tick.state.ShowTicks, 1);
    EXPECT_EQ(tick.state.DisplayPhase, 2);
    EXPECT_FALSE(tick.hide);
    EXPECT_FALSE(tick.redraw);
    EXPECT_FALSE(tick.readKeys);
    EXPECT_FALSE(tick.alarmDue);
}

TEST(SystemTick, RingingWithoutShowOnAlarmTakesTheNormalPathAtTheIntervalItHas)
{
    TickInputs inputs = idleInputs();
    inputs.AlarmRinging = true;
    inputs.general.ShowLCDOnAlarm = 0;
    inputs.alarm.AlarmTime = "10:00:05";
    inputs.DailyAlarm = 1;
    const TickDecision tick = systemTick(TickState { 1, 0 }, inputs);
    EXPECT_FALSE(tick.ringingStep);
    // An interval of 0 means the timer is left as it is, so it must not be passed on as a real
    // interval.
    EXPECT_EQ(tick.intervalMs, 0);
    EXPECT_EQ(tick.state.ShowTicks, 0);
    EXPECT_TRUE(tick.hide);
    EXPECT_TRUE(tick.readKeys);
    // The window is not to come up for an alarm, so none is found due.
    EXPECT_FALSE(tick.alarmDue);
}

TEST(SystemTick, ANormalTickLeavesTheIntervalAndReadsTheKeysWhetherShownOrNot)
{
    for (bool visible : { true, false }) {
        SCOPED_TRACE(visible);
        TickInputs inputs = idleInputs();
        inputs.windowVisible = visible;
        // The default state also makes the visible case hide at this tick, and the keys are read
        // all the same.
        const TickDecision tick = systemTick(TickState {}, inputs);
        EXPECT_FALSE(tick.ringingStep);
        EXPECT_EQ(tick.intervalMs, 0);
        EXPECT_TRUE(tick.readKeys);
    }
}

TEST(SystemTick, TheAlarmIsDueWithItsDateItsDailySwitchAndShowOnAlarm)
{
    struct Row
    {
        const char *name;
        const char *AlarmTime;
        const char *AlarmDate;
        int16_t DailyAlarm;
        int16_t ShowLCDOnAlarm;
        bool due;
    };
    // With the clock at 10:00:05, an alarm at 09:59:06 is in its last second, 59 seconds on, and
    // one at 09:59:05 has just run out after 60. Switching show on alarm off wins even over a
    // daily alarm.
    const Row rows[] = {
        { "on its date", "10:00:05", "12-19-2026", 0, 1, true },
        { "another date", "10:00:05", "12-20-2026", 0, 1, false },
        { "daily ignores the date", "10:00:05", "12-20-2026", 1, 1, true },
        { "show on alarm off", "10:00:05", "12-19-2026", 1, 0, false },
        { "not set", "Not set", "12-19-2026", 1, 1, false },
        { "later in the minute", "09:59:06", "12-19-2026", 0, 1, true },
        { "the minute has passed", "09:59:05", "12-19-2026", 0, 1, false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TickInputs inputs = idleInputs();
        // The alarm has to be found while the window is hidden, since that is when it needs to
        // come up.
        inputs.windowVisible = false;
        inputs.alarm = AlarmStrings { row.AlarmTime, row.AlarmDate };
        inputs.DailyAlarm = row.DailyAlarm;
        inputs.general.ShowLCDOnAlarm = row.ShowLCDOnAlarm;
        EXPECT_EQ(systemTick(TickState {}, inputs).alarmDue, row.due);
    }
}

TEST(SystemTick, FOneWinsAndFTwoIsAskedOnlyWhenFOneIsUp)
{
    struct Row
    {
        const char *name;
        std::map<int, int16_t> keys;
        DotKeyStep step;
        std::vector<int> queries;
    };
    // The top bit of the answer says the key is down now. In a signed 16-bit value that makes it
    // negative, so a test for greater than 0 would miss it.
    const int16_t down = static_cast<int16_t>(0x8000);
    const Row rows[] = {
        { "both down", { { VK_F1, down }, { VK_F2, down } }, DotKeyStep::Darken, { VK_F1 } },
        { "F1 pressed since the last query", { { VK_F1, 1 } }, DotKeyStep::Darken, { VK_F1 } },
        { "F2 down", { { VK_F2, down } }, DotKeyStep::Lighten, { VK_F1, VK_F2 } },
        { "neither", {}, DotKeyStep::None, { VK_F1, VK_F2 } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedKeys keys(row.keys);
        EXPECT_EQ(readDotKeys(keys), row.step);
        // The list of queries proves the short cut: once F1 answers anything but 0, F2 is not
        // asked. Asking matters because a query can use up the mark that a key was pressed since
        // the last one.
        EXPECT_EQ(keys.queries, row.queries);
    }
}
