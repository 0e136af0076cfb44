/*
 * Sets the fake clock, calls a timer handler by hand and checks what the window then draws: the
 * hands, the panel that covers them, the countdown label and the four digits.
 */
#include "AppFixture.h"

#include "PictureBox.h"
#include "SevenSegment.h"

#include <QLabel>

TEST_F(AppTest, TheButtonDrawsTheHandsAndRemovesThePanelForGood)
{
    start();
    const PixelBuffer bare = gui->Picture2->image();
    ASSERT_FALSE(gui->Picture4->isHidden());
    gui->Command1_Click();
    EXPECT_TRUE(gui->Picture4->isHidden());
    EXPECT_NE(gui->Picture2->image().pixels, bare.pixels);

    // The next minute's redraw moves the minute hand.
    const PixelBuffer tenPastTen = gui->Picture2->image();
    // The hands are redrawn at second 24, so the clock goes there, in a later minute than the one
    // first drawn.
    fakes.clock.set(2026, 12, 19, 10, 1, 24);
    gui->Timer1_Timer();
    EXPECT_TRUE(gui->Picture4->isHidden());
    EXPECT_NE(gui->Picture2->image().pixels, tenPastTen.pixels);
}

TEST_F(AppTest, SecondTwentyFourRedrawsTheHandsAndLabelOneCountsDown)
{
    start();
    fakes.clock.set(2026, 12, 19, 10, 0, 23);
    gui->Timer1_Timer();
    // Seconds left until second 24: 24 - 23 = 1.
    EXPECT_EQ(gui->Label1->text(), QStringLiteral("1"));
    EXPECT_FALSE(gui->Picture4->isHidden());
    fakes.clock.set(2026, 12, 19, 10, 0, 24);
    gui->Timer1_Timer();
    EXPECT_EQ(gui->Label1->text(), QString());
    EXPECT_TRUE(gui->Picture4->isHidden());
}

TEST_F(AppTest, DigitsShowTheTwentyFourHourTime)
{
    start();
    // With the 12-hour format chosen, 13:05 must still give 1, 3, 0, 5.
    gui->config().general.TimeFormat24 = false;
    gui->config().general.TimeFormat12 = true;
    fakes.clock.set(2026, 12, 19, 13, 5, 30);
    gui->Timer9_Timer();
    std::vector<int> digits;
    for (SevenSegment *display : gui->SevenSegments)
        digits.push_back(display->digitvalue());
    EXPECT_EQ(digits, (std::vector<int> { 1, 3, 0, 5 }));
}
