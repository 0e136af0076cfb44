#include "LCD_GUI.h"

#include "AlarmMusic.h"
#include "AlarmTimeBuilder.h"
#include "Clock.h"
#include "ConfigStore.h"
#include "InstanceTest.h"
#include "MediaPlayer.h"
#include "Screen.h"
#include "Set_Alarm_MSG.h"
#include "Set_Alarm_Time.h"
#include "Settings_General.h"
#include "SoundServices.h"
#include "TrayIconRecord.h"
#include "TrayService.h"
#include "Twips.h"
#include "WindowLayout.h"
#include "WindowPlacementMath.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>

namespace {

constexpr const char *kStartupTune = "Rule Britannia.mp3";
constexpr const char *kCharacterRom = "LCDROM.bin";

std::string inProgramFolder(const std::string &folder, const char *name)
{
    return folder + "/" + name;
}

} // namespace

bool LCD_GUI::Form_Load()
{
    // The bells start switched off, with the sound status shown.
    SoundsOff_Click();
    // The start-up panel covers the face until the hands are first drawn.
    Picture4->show();
    playStartupTune();

    // A second instance ends here and touches nothing: no file, no dialog, no icon.
    if (m_services.instance->PrevInstance()) {
        Form_Unload();
        return false;
    }

    loadLCDPanel();
    placeHiddenAtBottomRight();
    createDialogs();
    readSettings();
    restoreStoredAlarm();
    addTrayIcon();
    showIfChosenAtStart();
    clearAlarmIfChosenAtStart();

    m_started = true;
    return true;
}

void LCD_GUI::playStartupTune()
{
    // The tune plays in the background while start-up goes on.
    m_services.mediaPlayer->setURL(inProgramFolder(m_services.programFolder, kStartupTune));
    m_services.mediaPlayer->play();
}

void LCD_GUI::loadLCDPanel()
{
    // The character ROM, then a first drawing that sizes the panel to its dots.
    m_lcdRom = readLCDRom(inProgramFolder(m_services.programFolder, kCharacterRom));
    m_lcdState.DotSize = 2;
    m_config.LCDDotLevel = 0;
    m_alarmStrings.AlarmTime = kNotSet;
    m_alarmStrings.AlarmDate = kNotSet;
    m_lcdState.LCDNeedsSizing = -1;
    DrawLCD();
}

void LCD_GUI::placeHiddenAtBottomRight()
{
    hide();
    const Screen &screen = *m_services.screen;
    const TwipsPosition position = startPosition(
        screen.widthTwips(), screen.heightTwips(), kMainWindowWidthTwips, kMainWindowHeightTwips);
    move(position.left / screen.twipsPerPixelX(), position.top / screen.twipsPerPixelY());
}

void LCD_GUI::createDialogs()
{
    // Created hidden with their default values, in this order; the stored values come next.
    const auto writeConfig = [this] { WriteConfig(); };
    m_settingsGeneral = std::make_unique<Settings_General>(
        m_config.general, m_services.programFolder, writeConfig);
    m_settingsGeneral->setMidiPrevToolTip(musicToolTip(m_musicPlaying));
    m_settingsGeneral->setMidiPrevHandler([this] {
        if (running())
            ToggleAlarmMusic();
    });
    m_setAlarmMSG = std::make_unique<Set_Alarm_MSG>(m_config.alarm, writeConfig);
    m_setAlarmTime = std::make_unique<Set_Alarm_Time>(
        m_config.alarm, m_alarmStrings, m_config.general, *m_services.messageBox, writeConfig);
    m_config.startup = StartupOptions {};
}

void LCD_GUI::readSettings()
{
    // The stored settings into the dialogs, the start-up settings, the dot level and the menu
    // switches.
    ReadConfig(m_services.programFolder, m_settingsGeneral->midiFileCount(), m_config);
    m_settingsGeneral->showValues();
    m_setAlarmMSG->showValues();
    m_setAlarmTime->showValues();
    EnableAlarm->setChecked(m_config.menu.EnableAlarm);
    AutoHideLCD->setChecked(m_config.menu.AutoHideLCD);
}

void LCD_GUI::restoreStoredAlarm()
{
    // Neither alarm string is stored; both are rebuilt from the stored alarm fields.
    m_alarmStrings.AlarmDate = joinAlarmDate(m_config.alarm);
    m_alarmStrings.AlarmTime = BuildAlarmTime(m_config.alarm);
}

void LCD_GUI::addTrayIcon()
{
    TrayIcon = makeTrayIcon(m_hWnd, registerIconHandle(windowIcon()));
    m_services.tray->Shell_NotifyIconA(NIM_ADD, TrayIcon);
    m_trayIconAdded = true;
}

void LCD_GUI::showIfChosenAtStart()
{
    // Shown on top for 30 ticks; then auto-hide may put it away.
    if (m_config.startup.ShowLCDOnStart != 0) {
        show();
        KeepOnTop();
        m_tick.ShowTicks = 30;
    }
}

void LCD_GUI::clearAlarmIfChosenAtStart()
{
    // By default every start clears the alarm; the daily switch and the AM/PM choice stay as
    // stored.
    if (m_config.startup.ClearOnStart != 0) {
        AlarmEntry &alarm = m_config.alarm;
        alarm.AlarmMessage.clear();
        alarm.TimeHR.clear();
        alarm.TimeMin.clear();
        alarm.TimeSec.clear();
        alarm.DateDay.clear();
        alarm.DateMth.clear();
        alarm.DateYr.clear();
        m_setAlarmMSG->showValues();
        m_setAlarmTime->showValues();
        m_alarmStrings.AlarmTime = kNotSet;
        m_alarmStrings.AlarmDate.clear();
        WriteConfig();
    }
}

void LCD_GUI::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (m_trayIconAdded) {
        m_services.tray->Shell_NotifyIconA(NIM_DELETE, TrayIcon);
        m_trayIconAdded = false;
    }
    // Every loaded window goes, the last loaded first; the main window, whose unload this is,
    // comes last. Nothing is written: every change was written when it was made.
    m_setAlarmTime.reset();
    m_setAlarmMSG.reset();
    m_settingsGeneral.reset();
    hide();
    QCoreApplication::quit();
}

void LCD_GUI::closeEvent(QCloseEvent *event)
{
    // A close from the window manager (Alt+F4) unloads the window like any other way out.
    Form_Unload();
    event->accept();
}

void LCD_GUI::Exit_Click()
{
    Form_Unload();
}

void LCD_GUI::Command2_Click()
{
    Form_Unload();
}

void LCD_GUI::WriteConfig()
{
    // A failed rewrite stays quiet; the values in memory hold and the next change tries again.
    ::WriteConfig(m_services.programFolder, m_config);
}
