/*
 * Drives the window through the fixture's fake tray, keys and folder and counts system ticks by
 * hand, so that an expectation is tied to an exact tick. A tray message shows the window and
 * starts an eight-tick countdown, visible ticks advance the display phase, and a key press waits
 * for the next tick to be acted on.
 */
#include "AppFixture.h"

#include "ConfigFormat.h"

#include <QMenu>

TEST_F(AppTest, VisibleTicksDrawTheirPhaseOnThePanel)
{
    start();
    gui->AutoHideLCD_Click();
    fakes.tray.deliver(WM_MOUSEMOVE);
    systemTicks(1);
    EXPECT_EQ(gui->displayPhase(), 1);
    EXPECT_EQ(gui->lcdLines().LCDText, "Time:10:00:06   ");
    systemTicks(2);
    EXPECT_EQ(gui->lcdLines().LCDText, "Alarm Time          Not set");
    // Without auto-hide the window outlasts the tray message's eight ticks.
    systemTicks(10);
    EXPECT_TRUE(gui->isVisible());
}

TEST_F(AppTest, HiddenTicksKeepThePhase)
{
    start();
    gui->config().menu.AutoHideLCD = false;
    systemTicks(3);
    EXPECT_EQ(gui->displayPhase(), 0);
    EXPECT_TRUE(gui->lcdLines().LCDText.empty());
}

TEST_F(AppTest, AutoHideOnTheEighthTickAfterTheLastTrayMessage)
{
    start();
    fakes.tray.deliver(WM_MOUSEMOVE);
    // Seven of the eight ticks leave the window up, so the single tick below is the one that hides
    // it.
    systemTicks(7);
    EXPECT_TRUE(gui->isVisible());
    systemTicks(1);
    EXPECT_FALSE(gui->isVisible());
}

TEST_F(AppTest, AutoHideWaitsWhileThePopupIsOpen)
{
    start();
    popupChoice = [this](QMenu *) {
        // Twelve ticks would outlast the countdown of eight; once the menu has closed, one more
        // tick is enough to hide the window.
        systemTicks(12);
        EXPECT_TRUE(gui->isVisible());
    };
    fakes.tray.deliver(WM_RBUTTONUP);
    EXPECT_TRUE(gui->isVisible());
    systemTicks(1);
    EXPECT_FALSE(gui->isVisible());
}

TEST_F(AppTest, AKeyAtItsBoundStillRewritesTheFile)
{
    struct Row
    {
        const char *name;
        int key;
        int16_t level;
        const char *storedLevel;
    };
    for (const Row &row :
        { Row { "F1 at 0", VK_F1, 0, " 0" }, Row { "F2 at 200", VK_F2, 200, " 200" } }) {
        SCOPED_TRACE(row.name);
        start();
        gui->config().LCDDotLevel = row.level;
        // With the file gone, finding it again proves a write even though the level did not
        // change.
        fakes.folder.remove("Config.dat");
        fakes.keys.press(row.key);
        systemTicks(1);
        EXPECT_EQ(gui->config().LCDDotLevel, row.level);
        EXPECT_EQ(fakes.folder.readFile("Config.dat"), expectedConfig({ { 26, row.storedLevel } }));
        // The next row calls start() again, so this run is unloaded first.
        gui->Form_Unload();
    }
}

TEST_F(AppTest, APressBetweenTicksStepsTheLevelOnce)
{
    start();
    fakes.keys.press(VK_F2);
    // The first tick uses up the press; the other two must not step again.
    systemTicks(3);
    EXPECT_EQ(gui->config().LCDDotLevel, 50);
}
