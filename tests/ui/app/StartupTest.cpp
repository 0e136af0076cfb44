/*
 * Follows the main window from start to unload. Starting reads the settings file from the fake
 * program folder, prepares the alarm, adds the tray icon and leaves the window hidden unless the
 * settings ask for it, so a test that needs stored settings writes the file before it calls start.
 * Unloading deletes the icon, drops the dialogs and hides the window without writing the file,
 * whether it comes from a handler or from a close request.
 */
#include "AppFixture.h"

#include "ConfigFormat.h"
#include "TrayIconRecord.h"

#include <QLabel>

TEST_F(AppTest, StartupShowsTheSoundStatusForTheDeviceCount)
{
    struct Row
    {
        uint32_t devices;
        const char *caption;
    };
    for (const Row &row : { Row { 0, "No Sound Card" }, Row { 1, "Vellmark Sounds Off" } }) {
        SCOPED_TRACE(row.caption);
        fakes.sound.setDeviceCount(row.devices);
        start();
        EXPECT_FALSE(gui->Label15->isHidden());
        EXPECT_EQ(gui->Label15->text().toStdString(), row.caption);
        EXPECT_TRUE(gui->Label16->isHidden());
        EXPECT_TRUE(gui->Label17->isHidden());
        // Unloaded before the next row's start replaces the window, so its shut-down is complete
        // while the object still exists.
        gui->Form_Unload();
    }
}

TEST_F(AppTest, StartupIntoTheTrayWithTheWindowHidden)
{
    start();
    EXPECT_FALSE(gui->Picture4->isHidden());
    EXPECT_FALSE(gui->isVisible());
    ASSERT_EQ(fakes.mediaPlayer.played().size(), 1u);
    EXPECT_EQ(fakes.mediaPlayer.played().front(), fakes.folder.filePath("Rule Britannia.mp3"));

    ASSERT_EQ(fakes.tray.callCount(NIM_ADD), 1);
    // The window's own tray icon record, whose fields TrayIconRecordTest checks.
    const NOTIFYICONDATA &record = fakes.tray.addedRecord();
    // The expected record is built with the icon handle from the recorded one, so the comparison
    // covers every byte but says nothing about which icon was loaded.
    EXPECT_EQ(toBytes(record), toBytes(makeTrayIcon(gui->windowHandle(), record.hIcon)));
    // The window sits at the bottom right, 50 pixels above the bottom of a 1920 x 1080 screen.
    EXPECT_EQ(gui->pos(), QPoint(1920 - 1071, 1080 - 863 - 50));
    EXPECT_EQ(gui->size(), QSize(1071, 863));
    // The first start writes the whole settings file.
    EXPECT_EQ(fakes.folder.readFile("Config.dat"), expectedConfig());
}

TEST_F(AppTest, ASecondInstanceEndsAtOnceAndTouchesNothing)
{
    // Makes the instance check report that the program is already running.
    fakes.instance.setAnswer(true);
    // Built by hand because start() drops the result of Form_Load, which is what this test needs.
    gui = std::make_unique<LCD_GUI>(fakes.services());
    EXPECT_FALSE(gui->Form_Load());
    EXPECT_TRUE(fakes.tray.calls().empty());
    EXPECT_FALSE(fakes.folder.exists("Config.dat"));
    EXPECT_EQ(gui->settingsDialog(), nullptr);
    EXPECT_FALSE(gui->isVisible());
}

TEST_F(AppTest, BothExitsDeleteTheIconAndUnloadTheDialogs)
{
    for (auto exit : { &LCD_GUI::Exit_Click, &LCD_GUI::Command2_Click }) {
        start();
        // Starting leaves the window hidden, so it is opened first; otherwise finding it hidden
        // after the exit would prove nothing.
        fakes.tray.deliver(WM_LBUTTONDBLCLK);
        ASSERT_TRUE(gui->isVisible());
        // Read again on each pass, because the second start finds the file the first one left.
        const std::string fileBefore = fakes.folder.readFile("Config.dat");
        ((*gui).*exit)();
        EXPECT_FALSE(fakes.tray.isIconAdded());
        EXPECT_EQ(fakes.tray.calls().back().message, NIM_DELETE);
        // The icon is deleted with the same record the window keeps for it.
        EXPECT_EQ(fakes.tray.calls().back().bytes, toBytes(gui->trayIcon()));
        EXPECT_EQ(gui->settingsDialog(), nullptr);
        EXPECT_EQ(gui->alarmTimeDialog(), nullptr);
        EXPECT_FALSE(gui->isVisible());
        // Nothing is written at shut-down.
        EXPECT_EQ(fakes.folder.readFile("Config.dat"), fileBefore);
    }
}

TEST_F(AppTest, ShowOnStartBringsTheWindowUpOnTopForThirtyTicks)
{
    ConfigValues stored;
    stored.startup.ShowLCDOnStart = 1;
    fakes.folder.writeFile("Config.dat", formatConfig(stored));
    start();
    EXPECT_TRUE(gui->isVisible());
    EXPECT_EQ(fakes.placement.topMostCallsFor(gui->windowHandle()), 1);
    EXPECT_EQ(gui->showTicks(), 30);
    // The window stays up through tick 29 and is hidden by tick 30, when the count of 30 has run
    // out.
    systemTicks(29);
    EXPECT_TRUE(gui->isVisible());
    systemTicks(1);
    EXPECT_FALSE(gui->isVisible());
}

TEST_F(AppTest, AStoredAlarmComesBackWhenClearOnStartIsOff)
{
    ConfigValues stored;
    // Must be switched off, since the default settings clear the stored alarm at start, as the
    // next test shows.
    stored.startup.ClearOnStart = 0;
    stored.alarm.DateDay = "24";
    stored.alarm.DateMth = "12";
    stored.alarm.DateYr = "26";
    stored.alarm.TimeHR = "07";
    stored.alarm.TimeMin = "30";
    stored.alarm.TimeSec = "00";
    // With neither AM nor PM chosen, hour 07 is taken as it stands.
    stored.alarm.AMSelected = false;
    stored.alarm.PMSelected = false;
    stored.alarm.AlarmMessage = "Presents";
    fakes.folder.writeFile("Config.dat", formatConfig(stored));
    start();
    // Day 24, month 12 and year 26 come back month first and with a four-digit year.
    EXPECT_EQ(gui->alarmStrings().AlarmDate, "12-24-2026");
    EXPECT_EQ(gui->alarmStrings().AlarmTime, "07:30:00");
    EXPECT_EQ(gui->config().alarm.AlarmMessage, "Presents");
}

// ClearOnStart keeps its default here, which is on.
TEST_F(AppTest, ClearOnStartEmptiesTheAlarmButKeepsTheDailySwitchAndChoice)
{
    ConfigValues stored;
    stored.alarm.DailyAlarm = 1;
    stored.alarm.TimeHR = "07";
    stored.alarm.TimeMin = "30";
    stored.alarm.TimeSec = "00";
    stored.alarm.AMSelected = true;
    stored.alarm.PMSelected = false;
    stored.alarm.AlarmMessage = "Up";
    fakes.folder.writeFile("Config.dat", formatConfig(stored));
    start();
    // A cleared time reads "Not set", while a cleared date is an empty string.
    EXPECT_EQ(gui->alarmStrings().AlarmTime, "Not set");
    EXPECT_EQ(gui->alarmStrings().AlarmDate, "");
    // Taken after start, so it shows the values as loaded and cleared.
    const AlarmEntry &alarm = gui->config().alarm;
    EXPECT_TRUE(alarm.TimeHR.empty());
    EXPECT_TRUE(alarm.AlarmMessage.empty());
    EXPECT_EQ(alarm.DailyAlarm, 1);
    EXPECT_TRUE(alarm.AMSelected);
    // Rewritten at once: the alarm's fields empty, the daily switch and the AM choice kept.
    EXPECT_EQ(fakes.folder.readFile("Config.dat"),
        expectedConfig({ { 16, " 1 " }, { 23, "True" }, { 24, "False" } }));
}

TEST_F(AppTest, AWindowManagerCloseUnloadsTheWindowAsExitDoes)
{
    start();
    fakes.tray.deliver(WM_LBUTTONDBLCLK);
    ASSERT_TRUE(gui->isVisible());
    const std::string fileBefore = fakes.folder.readFile("Config.dat");

    // Alt+F4 or the window manager's close reaches the window as a close request.
    EXPECT_TRUE(gui->close());
    EXPECT_FALSE(fakes.tray.isIconAdded());
    EXPECT_EQ(fakes.tray.calls().back().message, NIM_DELETE);
    EXPECT_EQ(fakes.tray.calls().back().bytes, toBytes(gui->trayIcon()));
    EXPECT_EQ(gui->settingsDialog(), nullptr);
    EXPECT_EQ(gui->alarmMessageDialog(), nullptr);
    EXPECT_EQ(gui->alarmTimeDialog(), nullptr);
    EXPECT_FALSE(gui->isVisible());
    EXPECT_EQ(fakes.folder.readFile("Config.dat"), fileBefore);
    // Tray messages after the unload do nothing.
    fakes.tray.deliver(WM_LBUTTONDBLCLK);
    // The same message opened the window at the top of this test, so staying hidden shows that the
    // unloaded window ignores it.
    EXPECT_FALSE(gui->isVisible());
}
