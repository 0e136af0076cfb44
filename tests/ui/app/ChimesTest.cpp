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
