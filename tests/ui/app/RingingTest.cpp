/*
 * Runs the alarm from the due tick to its end by moving the fake clock and calling the system
 * timer's handler. A tick that finds the alarm due starts the ringing and takes its first step;
 * later ticks each take one more step of 0.25 seconds, until a stop by the user or the time limit
 * hides the window and sets the timer back to one second.
 */
#include "AppFixture.h"

#include "Settings_General.h"

#include "PictureBox.h"

#include <QTimer>

namespace {

// An alarm at 10:00:10 every day; the fixture's clock stands at 10:00:05.
void setDailyAlarm(LCD_GUI &gui, const char *message = "ABC")
{
    gui.config().alarm.DailyAlarm = 1;
    gui.config().alarm.AlarmMessage = message;
    gui.alarmStrings().AlarmTime = "10:00:10";
}

} // namespace

TEST_F(AppTest, ADueTickRingsShowsTheWindowOnTopAndStartsTheMusic)
{
    fakes.folder.writeFile("Wake.mid", std::string("MThd"));
    start();
    setDailyAlarm(*gui);
    // Four ticks reach 10:00:09, one second early; the fifth reaches 10:00:10.
    systemTicks(4);
    EXPECT_FALSE(gui->ringingState().AlarmRinging);
    systemTicks(1);
    ASSERT_TRUE(gui->ringingState().AlarmRinging);
    EXPECT_TRUE(gui->isVisible());
    EXPECT_EQ(fakes.placement.topMostCallsFor(gui->windowHandle()), 1);
    // The first ringing step ran on the due tick itself.
    EXPECT_EQ(gui->lcdLines().LCDText, std::string(15, ' ') + "A");
    EXPECT_EQ(gui->lcdLines().LCDFlashText, "     Alarm!");
    const std::vector<std::string> music = { "close all",
        "open \"" + fakes.folder.filePath("Wake.mid") + "\" alias med", "play med" };
    EXPECT_EQ(fakes.sound.mciCommands(), music);
    EXPECT_EQ(gui->settingsDialog()->midiPrevToolTip(), "Click to stop");

    // The next tick is a ringing tick and switches to 250 ms steps.
    systemTicks(1);
    EXPECT_EQ(gui->systemTimer()->interval(), 250);
    // One space fewer and one letter more: the message moves in from the right while the line
    // stays 16 characters long.
    EXPECT_EQ(gui->lcdLines().LCDText, std::string(14, ' ') + "AB");
    EXPECT_EQ(gui->lcdLines().LCDFlashText, "");
}

TEST_F(AppTest, WithEnableAlarmOffADueTickDoesNothing)
{
    start();
    setDailyAlarm(*gui);
    gui->EnableAlarm_Click();
    // Six ticks go to 10:00:11, past the due second.
    systemTicks(6);
    EXPECT_FALSE(gui->ringingState().AlarmRinging);
    EXPECT_FALSE(gui->isVisible());
    EXPECT_TRUE(fakes.sound.mciCommands().empty());
}

TEST_F(AppTest, AStopWithinTheDueMinuteRingsAgainOnTheNextTickFromZero)
{
    start();
    setDailyAlarm(*gui);
    systemTicks(5);
    // Eight steps of 250 ms end at 10:00:12, still inside the due minute.
    systemTicks(8, 250);
    ASSERT_TRUE(gui->ringingState().AlarmRinging);
    ASSERT_GT(gui->ringingState().AlarmElapsed, 1.0f);

    gui->LCD_DblClick();
    EXPECT_FALSE(gui->ringingState().AlarmRinging);
    EXPECT_FALSE(gui->isVisible());
    EXPECT_EQ(gui->systemTimer()->interval(), 1000);
    EXPECT_EQ(gui->ringingState().AlarmElapsed, 0.0f);
    // The music the alarm started stopped with it.
    EXPECT_EQ(gui->settingsDialog()->midiPrevToolTip(), "Click to play");

    systemTicks(1);
    EXPECT_TRUE(gui->ringingState().AlarmRinging);
    // A single step from zero; a count carried over from the first ringing would be above 1.
    EXPECT_EQ(gui->ringingState().AlarmElapsed, 0.25f);
    EXPECT_EQ(gui->lcdLines().LCDText, std::string(15, ' ') + "A");
}

TEST_F(AppTest, AlarmOffWhileNothingRingsChangesNothing)
{
    start();
    // This tray message brings the window up, so a wrong hide by the menu item would be seen.
    fakes.tray.deliver(WM_MOUSEMOVE);
    gui->AlarmOff_Click();
    EXPECT_TRUE(gui->isVisible());
    EXPECT_EQ(gui->systemTimer()->interval(), 1000);
    EXPECT_TRUE(fakes.sound.mciCommands().empty());
}

TEST_F(AppTest, TheLimitEndsTheRinging)
{
    start();
    setDailyAlarm(*gui);
    gui->config().general.AlarmDuration = 0; // shown "1": a limit of one second
    systemTicks(5);
    // The due tick counted 0.25, and these two bring it to 0.75, still below the limit. The next
    // one reaches 1.0 and ends the ringing.
    systemTicks(2, 250);
    EXPECT_TRUE(gui->ringingState().AlarmRinging);
    systemTicks(1, 250);
    EXPECT_FALSE(gui->ringingState().AlarmRinging);
    EXPECT_FALSE(gui->isVisible());
    EXPECT_EQ(gui->systemTimer()->interval(), 1000);
}

TEST_F(AppTest, ThePanelToolTipTellsHowToTurnTheAlarmOff)
{
    start();
    gui->LCD_MouseMove();
    EXPECT_EQ(gui->LCD->toolTip(), QStringLiteral("LCD Alarm Clock"));
    setDailyAlarm(*gui);
    systemTicks(5);
    gui->LCD_MouseMove();
    EXPECT_EQ(gui->LCD->toolTip(), QStringLiteral("Double click to turn alarm off"));
}
