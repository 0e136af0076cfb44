/*
 * Sends mouse messages to the tray icon and checks what the window, the popup menu and the stored
 * settings do in answer. Showing the window, putting it on top and opening the menu are checked
 * apart, through isVisible(), the placement fake's call count and the fixture's popupRuns. The
 * menu tests then trigger actions directly, without a tray message, and follow them to the
 * configuration, the file and the dialogs.
 */
#include "AppFixture.h"

#include "ConfigFormat.h"
#include "Set_Alarm_MSG.h"
#include "Set_Alarm_Time.h"
#include "Settings_General.h"

#include <QAction>
#include <QMenu>

TEST_F(AppTest, PointerOverTheIconShowsTheWindowOnTop)
{
    start();
    fakes.tray.deliver(WM_MOUSEMOVE);
    EXPECT_TRUE(gui->isVisible());
    EXPECT_EQ(fakes.placement.topMostCallsFor(gui->windowHandle()), 1);
    EXPECT_EQ(gui->showTicks(), 8);
    EXPECT_EQ(popupRuns, 0);
}

TEST_F(AppTest, WithoutShowOnMouseOnlyTheDoubleClickShowsTheWindow)
{
    start();
    gui->config().general.ShowLCDOnMouse = 0;
    fakes.tray.deliver(WM_MOUSEMOVE);
    EXPECT_FALSE(gui->isVisible());
    // The countdown reads eight although the pointer message left the window hidden.
    EXPECT_EQ(gui->showTicks(), 8);
    fakes.tray.deliver(WM_LBUTTONDBLCLK);
    EXPECT_TRUE(gui->isVisible());
    EXPECT_EQ(fakes.placement.topMostCallsFor(gui->windowHandle()), 1);
}

TEST_F(AppTest, RightButtonUpOpensThePopupWhileTheStateReadsOpen)
{
    start();
    fakes.tray.deliver(WM_RBUTTONDOWN);
    fakes.tray.deliver(WM_RBUTTONUP);
    EXPECT_EQ(popupRuns, 1);
    // The fixture notes the state while the menu runs; after it returns, popupOpen() must read
    // false again.
    EXPECT_TRUE(popupOpenInside);
    EXPECT_FALSE(gui->popupOpen());
    // Both messages showed the window and put it on top before the menu opened.
    EXPECT_EQ(fakes.placement.topMostCallsFor(gui->windowHandle()), 2);
}

TEST_F(AppTest, AMessageWhileThePopupIsOpenShowsButDoesNotPutOnTop)
{
    start();
    popupChoice = [this](QMenu *) {
        // Hidden first, so that being visible afterwards can only come from the message delivered
        // during the menu.
        gui->hide();
        fakes.tray.deliver(WM_MOUSEMOVE);
        EXPECT_TRUE(gui->isVisible());
    };
    fakes.tray.deliver(WM_RBUTTONUP);
    // Only the right button's own message put the window on top, not the one during the menu.
    EXPECT_EQ(fakes.placement.topMostCallsFor(gui->windowHandle()), 1);
}

namespace {

// Flattens a menu into one caption per line for comparison: a separator becomes "-", a checkable
// item gets " [x]" or " [ ]", and a submenu's entries follow their parent, indented by two spaces.
// Being recursive, it would indent a second level by four.
std::vector<std::string> menuCaptions(QMenu *menu)
{
    std::vector<std::string> captions;
    for (QAction *action : menu->actions()) {
        std::string caption = action->isSeparator() ? "-" : action->text().toStdString();
        if (action->isCheckable())
            caption += action->isChecked() ? " [x]" : " [ ]";
        captions.push_back(caption);
        if (action->menu())
            for (const std::string &inner : menuCaptions(action->menu()))
                captions.push_back("  " + inner);
    }
    return captions;
}

} // namespace

TEST_F(AppTest, MenuHoldsEveryItemInOrderWithTheStoredCheckMarks)
{
    ConfigValues stored;
    // Stored before start(), since the check marks are expected to come from the file read at
    // start-up. Only Auto Hide is changed, so Enable Alarm still shows its default mark.
    stored.menu.AutoHideLCD = false;
    fakes.folder.writeFile("Config.dat", formatConfig(stored));
    start();
    const std::vector<std::string> expected
        = { "Settings", "  General", "-", "Set Alarm", "  Time...", "  Message", "Enable Alarm [x]",
              "Auto Hide [ ]", "-", "Alarm Off", "-", "Exit..." };
    EXPECT_EQ(menuCaptions(gui->popupMenu()), expected);
}

TEST_F(AppTest, MenuSwitchesFlipAndRewriteTheFile)
{
    start();
    findAction(gui->popupMenu(), QStringLiteral("Enable Alarm"))->trigger();
    // The setting and the check mark are checked separately, since one could flip without the
    // other.
    EXPECT_FALSE(gui->config().menu.EnableAlarm);
    EXPECT_FALSE(gui->EnableAlarm->isChecked());
    findAction(gui->popupMenu(), QStringLiteral("Auto Hide"))->trigger();
    EXPECT_FALSE(gui->AutoHideLCD->isChecked());
    // Both switches start on, so one trigger of each leaves "False" in entries 27 and 28 and the
    // rest of the file as expected by default.
    EXPECT_EQ(
        fakes.folder.readFile("Config.dat"), expectedConfig({ { 27, "False" }, { 28, "False" } }));
}

TEST_F(AppTest, MenuItemsShowTheirDialogs)
{
    start();
    findAction(gui->popupMenu(), QStringLiteral("General"))->trigger();
    findAction(gui->popupMenu(), QStringLiteral("Time..."))->trigger();
    findAction(gui->popupMenu(), QStringLiteral("Message"))->trigger();
    // All three are visible together, so showing one dialog neither blocks the next trigger nor
    // closes the one before.
    EXPECT_TRUE(gui->settingsDialog()->isVisible());
    EXPECT_TRUE(gui->alarmTimeDialog()->isVisible());
    EXPECT_TRUE(gui->alarmMessageDialog()->isVisible());
}
