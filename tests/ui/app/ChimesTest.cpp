#include "AppFixture.h"

#include <QLabel>

TEST_F(AppTest, WithoutADeviceSoundsOnOnlyShowsNoSoundCard)
{
    fakes.sound.setDeviceCount(0);
    start();
    gui->SoundsOn_Click();
    EXPECT_TRUE(gui->Label16->isHidden());
    EXPECT_TRUE(gui->Label17->isHidden());
    EXPECT_EQ(gui->Label15->text(), QStringLiteral("No Sound Card"));
}

TEST_F(AppTest, SoundsOnAndOffSetBothSwitchesAndTheCaption)
{
    start();
    gui->SoundsOn_Click();
    EXPECT_FALSE(gui->Label16->isHidden());
    EXPECT_FALSE(gui->Label17->isHidden());
    EXPECT_EQ(gui->Label15->text(), QStringLiteral("Vellmark Sounds On"));
    gui->SoundsOff_Click();
    EXPECT_TRUE(gui->Label16->isHidden());
    EXPECT_TRUE(gui->Label17->isHidden());
    EXPECT_EQ(gui->Label15->text(), QStringLiteral("Vellmark Sounds Off"));
}

TEST_F(AppTest, AChimeSwitchedOnWithinItsSecondPlaysOnTheNextTick)
{
    start();
    fakes.clock.set(2026, 12, 19, 10, 14, 59);
    gui->Timer1_Timer();
    EXPECT_TRUE(fakes.sound.playedSounds().empty());
    gui->SoundsOn_Click();
    fakes.clock.advanceMs(500);
    gui->Timer1_Timer();
    ASSERT_EQ(fakes.sound.playedSounds().size(), 1u);
    EXPECT_EQ(soundName(fakes.sound.playedSounds().front()), 13);
}

TEST_F(AppTest, TheBellsSoundWithTheWindowHiddenAndOnlyOncePerWindow)
{
    start();
    gui->SoundsOn_Click();
    ASSERT_FALSE(gui->isVisible());
    fakes.clock.set(2026, 12, 19, 22, 59, 59);
    gui->Timer1_Timer();
    fakes.clock.advanceMs(500);
    gui->Timer1_Timer();
    ASSERT_EQ(fakes.sound.playedSounds().size(), 1u);
    EXPECT_EQ(soundName(fakes.sound.playedSounds().front()), 11);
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
