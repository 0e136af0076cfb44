#include "AppFixture.h"

#include <QLabel>

// Which caption and switches each button gives is SoundStatusTest's matter; here, that the
// window's buttons ask it with the device count and show what it says.
TEST_F(AppTest, TheSoundButtonsShowTheStatusOnTheLabels)
{
    struct Row
    {
        const char *name;
        uint32_t devices;
        void (LCD_GUI::*button)();
        bool switchesShown;
        const char *caption;
    };
    const Row rows[] = {
        { "on without a device", 0, &LCD_GUI::SoundsOn_Click, false, "No Sound Card" },
        { "on", 1, &LCD_GUI::SoundsOn_Click, true, "Vellmark Sounds On" },
        { "off", 1, &LCD_GUI::SoundsOff_Click, false, "Vellmark Sounds Off" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        fakes.sound.setDeviceCount(row.devices);
        start();
        gui->SoundsOn_Click();
        ((*gui).*row.button)();
        EXPECT_FALSE(gui->Label15->isHidden());
        EXPECT_EQ(gui->Label16->isHidden(), !row.switchesShown);
        EXPECT_EQ(gui->Label17->isHidden(), !row.switchesShown);
        EXPECT_EQ(gui->Label15->text().toStdString(), row.caption);
        gui->Form_Unload();
    }
}

// The chime timer plays what the schedule names once the sounds are on, with the window hidden,
// once for each chime window; the rules themselves are BellPlayerTest's.
TEST_F(AppTest, TheChimeTimerPlaysTheScheduledBellWithTheWindowHidden)
{
    start();
    ASSERT_FALSE(gui->isVisible());
    fakes.clock.set(2026, 12, 19, 22, 59, 59);
    gui->Timer1_Timer();
    EXPECT_TRUE(fakes.sound.playedSounds().empty()) << "the sounds are off";

    gui->SoundsOn_Click();
    fakes.clock.advanceMs(500);
    gui->Timer1_Timer();
    ASSERT_EQ(fakes.sound.playedSounds().size(), 1u);
    EXPECT_EQ(soundName(fakes.sound.playedSounds().front()), 11);
    EXPECT_FALSE(gui->isVisible());
}

TEST_F(AppTest, EachPlayerPlaysItsOwnSoundOnlyWhileTheBellsAreOn)
{
    const std::pair<void (LCD_GUI::*)(), int> players[] = {
        { &LCD_GUI::FourQuarterhourChime, 16 },
        { &LCD_GUI::ThreeQuarterhourChime, 15 },
        { &LCD_GUI::HalfhourChime, 14 },
        { &LCD_GUI::QuarterhourChime, 13 },
        { &LCD_GUI::Bells12, 12 },
        { &LCD_GUI::Bells11, 11 },
        { &LCD_GUI::Bells10, 10 },
        { &LCD_GUI::Bells9, 9 },
        { &LCD_GUI::Bells8, 8 },
        { &LCD_GUI::Bells7, 7 },
        { &LCD_GUI::Bells6, 6 },
        { &LCD_GUI::Bells5, 5 },
        { &LCD_GUI::Bells4, 4 },
        { &LCD_GUI::Bells3, 3 },
        { &LCD_GUI::Bells2, 2 },
        { &LCD_GUI::Bells1, 1 },
    };
    start();
    for (const auto &[player, sound] : players) {
        SCOPED_TRACE(sound);
        fakes.sound.clear();
        (gui.get()->*player)();
        EXPECT_TRUE(fakes.sound.playedSounds().empty());

        gui->SoundsOn_Click();
        (gui.get()->*player)();
        ASSERT_EQ(fakes.sound.playedSounds().size(), 1u);
        EXPECT_EQ(soundName(fakes.sound.playedSounds().front()), sound);
        gui->SoundsOff_Click();
        // Each test sound lasts one virtual second; the next one waits for it to end.
        fakes.clock.advanceMs(1000);
    }
}
