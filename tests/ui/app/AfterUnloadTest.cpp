#include "AppFixture.h"

#include "PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// An alarm at 10:00:10 every day that plays the program folder's MIDI file; the fixture's
// clock stands at 10:00:05.
void setDailyAlarm(LCD_GUI &gui)
{
    gui.config().alarm.DailyAlarm = 1;
    gui.config().alarm.AlarmMessage = "Wake";
    gui.alarmStrings().AlarmTime = "10:00:10";
}

// A mouse event as the toolkit hands it to the panel, which is hidden by now.
void sendMouse(QWidget *widget, QEvent::Type type)
{
    const QPointF inside(5, 5);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, inside, widget->mapToGlobal(inside), button, Qt::MouseButtons(button),
        Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class AfterUnloadTest : public AppTest
{
protected:
    // Rings with the music playing and the timer at its ringing interval, then chooses
    // "Exit..." from the menu.
    void ringThenExit()
    {
        fakes.folder.writeFile("Wake.mid", std::string("MThd"));
        start();
        setDailyAlarm(*gui);
        systemTicks(6);
        ASSERT_TRUE(gui->ringingState().AlarmRinging);
        ASSERT_EQ(gui->systemTimer()->interval(), 250);
        ASSERT_EQ(fakes.sound.mciCommands().size(), 3u);
        findAction(gui->popupMenu(), QStringLiteral("Exit..."))->trigger();
        ASSERT_EQ(gui->settingsDialog(), nullptr);
        ASSERT_FALSE(gui->isVisible());
    }
};

TEST_F(AfterUnloadTest, ALateDoubleClickOnThePanelAfterExitDoesNothing)
{
    ringThenExit();
    const std::string fileAtExit = fakes.folder.readFile("Config.dat");

    sendMouse(gui->LCD, QEvent::MouseButtonPress);
    sendMouse(gui->LCD, QEvent::MouseButtonRelease);
    sendMouse(gui->LCD, QEvent::MouseButtonDblClick);

    // The ringing was not stopped: no music command, the timer and the state as they were.
    EXPECT_TRUE(gui->ringingState().AlarmRinging);
    EXPECT_EQ(fakes.sound.mciCommands().size(), 3u);
    EXPECT_EQ(gui->systemTimer()->interval(), 250);
    EXPECT_FALSE(gui->isVisible());
    EXPECT_EQ(fakes.folder.readFile("Config.dat"), fileAtExit);
}

// One more input that reaches the window after the unload.
struct LateInput
{
    const char *name;
    std::function<void(LCD_GUI &)> input;
};

void PrintTo(const LateInput &late, std::ostream *out)
{
    *out << late.name;
}

class LateInputTest : public AfterUnloadTest, public ::testing::WithParamInterface<LateInput>
{
};

TEST_P(LateInputTest, IsIgnoredAfterExit)
{
    ringThenExit();
    const std::string fileAtExit = fakes.folder.readFile("Config.dat");
    const int topMostCalls = fakes.placement.topMostCallsFor(gui->windowHandle());
    const bool panelOverFace = gui->Picture4->isHidden();
    const MenuSwitches menu = gui->config().menu;
    // Without a device either sound button would change the caption.
    fakes.sound.setDeviceCount(0);

    GetParam().input(*gui);

    EXPECT_TRUE(gui->ringingState().AlarmRinging);
    EXPECT_EQ(fakes.sound.mciCommands().size(), 3u);
    EXPECT_EQ(gui->systemTimer()->interval(), 250);
    EXPECT_FALSE(gui->isVisible());
    EXPECT_EQ(fakes.placement.topMostCallsFor(gui->windowHandle()), topMostCalls);
    EXPECT_EQ(popupRuns, 0);
    EXPECT_TRUE(gui->LCD->toolTip().isEmpty());
    EXPECT_TRUE(gui->Label16->isHidden());
    EXPECT_EQ(gui->Label15->text(), QStringLiteral("Vellmark Sounds Off"));
    EXPECT_EQ(gui->Picture4->isHidden(), panelOverFace);
    EXPECT_EQ(gui->EnableAlarm->isChecked(), menu.EnableAlarm);
    EXPECT_EQ(gui->AutoHideLCD->isChecked(), menu.AutoHideLCD);
    EXPECT_EQ(gui->config().menu, menu);
    EXPECT_EQ(fakes.folder.readFile("Config.dat"), fileAtExit);
}

namespace {

std::function<void(LCD_GUI &)> menuItem(const char *caption)
{
    return [caption](LCD_GUI &gui) {
        findAction(gui.popupMenu(), QString::fromLatin1(caption))->trigger();
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(AfterUnload, LateInputTest,
    ::testing::Values(LateInput { "PointerOverThePanel",
                          [](LCD_GUI &gui) { sendMouse(gui.LCD, QEvent::MouseMove); } },
        LateInput { "SoundsOn", [](LCD_GUI &gui) { gui.SoundsOn->click(); } },
        LateInput { "SoundsOff", [](LCD_GUI &gui) { gui.SoundsOff->click(); } },
        LateInput { "RedrawTheHands", [](LCD_GUI &gui) { gui.Command1->click(); } },
        LateInput { "MenuGeneral", menuItem("General") },
        LateInput { "MenuTime", menuItem("Time...") },
        LateInput { "MenuMessage", menuItem("Message") },
        LateInput { "MenuEnableAlarm", menuItem("Enable Alarm") },
        LateInput { "MenuAutoHide", menuItem("Auto Hide") },
        LateInput { "MenuAlarmOff", menuItem("Alarm Off") },
        // Messages from the icon that were on their way before the icon went.
        LateInput { "TrayDoubleClick",
            [](LCD_GUI &gui) { gui.Form_MouseMove(0, 0, WM_LBUTTONDBLCLK * 15.0f, 0); } },
        LateInput { "TrayRightClick",
            [](LCD_GUI &gui) { gui.Form_MouseMove(0, 0, WM_RBUTTONUP * 15.0f, 0); } }),
    [](const ::testing::TestParamInfo<LateInput> &info) { return std::string(info.param.name); });
