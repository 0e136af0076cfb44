#include "LCD_GUI.h"

#include "PictureBox.h"
#include "Resources.h"
#include "Set_Alarm_MSG.h"
#include "Set_Alarm_Time.h"
#include "Settings_General.h"
#include "Twips.h"
#include "WindowLayout.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QTimer>

LCD_GUI::LCD_GUI(const Services &services)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_services(services)
{
    // The window has no border, no title bar and no task-bar button; a tool window keeps it
    // off the task bar.
    setWindowTitle(QStringLiteral("LCD Alarm Clock"));
    setWindowIcon(trayIconPicture());
    setFixedSize(twipsToPixels(kMainWindowWidthTwips), twipsToPixels(kMainWindowHeightTwips));

    createSurface();
    createFace();
    layOutControls();
    fitToLayout();
    createMenu();
    createTimers();

    m_hWnd = registerWindowHandle(this, this);
    m_popupRunner = [](QMenu *menu) { menu->exec(QCursor::pos()); };
    m_soundLoader = [](int name, const std::string &type) { return loadResource(name, type); };
}

LCD_GUI::~LCD_GUI()
{
    unregisterWindowHandle(m_hWnd);
}

void LCD_GUI::showEvent(QShowEvent *event)
{
    // The background is the largest picture of the window; a clock that lives in the tray may
    // never be shown, so it is loaded when the window shows and dropped again when it hides.
    if (Picture5->pixmap().isNull())
        Picture5->setPixmap(QPixmap::fromImage(loadPicture("background")));
    QWidget::showEvent(event);
}

void LCD_GUI::createMenu()
{
    mPopupSys = new QMenu(this);
    QMenu *settings = mPopupSys->addMenu(QStringLiteral("Settings"));
    connect(settings->addAction(QStringLiteral("General")), &QAction::triggered, this, [this] {
        if (running())
            SettingsGeneral_Click();
    });
    mPopupSys->addSeparator();
    QMenu *setAlarm = mPopupSys->addMenu(QStringLiteral("Set Alarm"));
    connect(setAlarm->addAction(QStringLiteral("Time...")), &QAction::triggered, this, [this] {
        if (running())
            SetAlarmTime_Click();
    });
    connect(setAlarm->addAction(QStringLiteral("Message")), &QAction::triggered, this, [this] {
        if (running())
            SetAlarmMSG_Click();
    });
    EnableAlarm = mPopupSys->addAction(QStringLiteral("Enable Alarm"));
    EnableAlarm->setCheckable(true);
    EnableAlarm->setChecked(true);
    // The check mark is flipped by the handler itself, not by the toolkit, so that the flip and
    // the rewrite of the settings file happen in one place.
    connect(EnableAlarm, &QAction::triggered, this, [this] {
        EnableAlarm->setChecked(m_config.menu.EnableAlarm);
        if (running())
            EnableAlarm_Click();
    });
    AutoHideLCD = mPopupSys->addAction(QStringLiteral("Auto Hide"));
    AutoHideLCD->setCheckable(true);
    AutoHideLCD->setChecked(true);
    connect(AutoHideLCD, &QAction::triggered, this, [this] {
        AutoHideLCD->setChecked(m_config.menu.AutoHideLCD);
        if (running())
            AutoHideLCD_Click();
    });
    mPopupSys->addSeparator();
    connect(mPopupSys->addAction(QStringLiteral("Alarm Off")), &QAction::triggered, this, [this] {
        if (running())
            AlarmOff_Click();
    });
    mPopupSys->addSeparator();
    connect(mPopupSys->addAction(QStringLiteral("Exit...")), &QAction::triggered, this, [this] {
        if (running())
            Exit_Click();
    });
}

void LCD_GUI::createTimers()
{
    // Precise timers: the default coarse ones may drift by up to 5 %, and the chime windows are
    // one second wide. They run from creation; the handlers wait for the end of start-up.
    auto makeTimer = [this](int intervalMs, void (LCD_GUI::*handler)()) {
        auto *timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(intervalMs);
        connect(timer, &QTimer::timeout, this, [this, handler] {
            if (running())
                (this->*handler)();
        });
        timer->start();
        return timer;
    };
    System = makeTimer(1000, &LCD_GUI::System_Timer);
    Timer1 = makeTimer(500, &LCD_GUI::Timer1_Timer);
    Timer9 = makeTimer(1000, &LCD_GUI::Timer9_Timer);
}

void LCD_GUI::showDialog(QWidget *dialog)
{
    // Modeless and without an owner; a dialog that is already open comes forward.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void LCD_GUI::SettingsGeneral_Click()
{
    showDialog(m_settingsGeneral.get());
}

void LCD_GUI::SetAlarmTime_Click()
{
    showDialog(m_setAlarmTime.get());
}

void LCD_GUI::SetAlarmMSG_Click()
{
    showDialog(m_setAlarmMSG.get());
}

void LCD_GUI::EnableAlarm_Click()
{
    m_config.menu.EnableAlarm = !m_config.menu.EnableAlarm;
    EnableAlarm->setChecked(m_config.menu.EnableAlarm);
    WriteConfig();
}

void LCD_GUI::AutoHideLCD_Click()
{
    m_config.menu.AutoHideLCD = !m_config.menu.AutoHideLCD;
    AutoHideLCD->setChecked(m_config.menu.AutoHideLCD);
    WriteConfig();
}
