#pragma once

#include "AlarmStrings.h"
#include "ConfigValues.h"
#include "DrawLCD.h"
#include "LCDLines.h"
#include "LCDRom.h"
#include "NotifyIconData.h"
#include "PixelBuffer.h"
#include "Ringing.h"
#include "Services.h"
#include "SoundStatus.h"
#include "WindowHandles.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QTimer;
class QFrame;
class PictureBox;
class SevenSegment;
class Settings_General;
class Set_Alarm_MSG;
class Set_Alarm_Time;

// The main clock window. It carries the whole start-up and shut-down, the three timers, the
// tray messages and popup menu, the panel, the hands, the digits, the bells and the ringing, and
// it is the one place where the subsystems meet.
class LCD_GUI : public QWidget, public MouseMoveReceiver
{
    Q_OBJECT
public:
    explicit LCD_GUI(const Services &services);
    ~LCD_GUI() override;

    // Start-up steps 2 to 16. Returns false when another instance runs: this one has then been
    // unloaded already and the program ends.
    bool Form_Load();
    void Form_Unload();

    // Tray messages arrive here: the message number times the twips per pixel stands in x.
    void Form_MouseMove(int16_t button, int16_t shift, float x, float y) override;
    void KeepOnTop();

    // The popup menu's handlers.
    void SettingsGeneral_Click();
    void SetAlarmTime_Click();
    void SetAlarmMSG_Click();
    void EnableAlarm_Click();
    void AutoHideLCD_Click();
    void AlarmOff_Click();
    void Exit_Click();
    void Command2_Click();

    // The three timers' handlers.
    void System_Timer();
    void Timer1_Timer();
    void Timer9_Timer();

    // The panel.
    void DrawLCD();
    void DarkenLCDDots();
    void LightenLCDDots();

    // The face.
    void Command1_Click();

    // The bells.
    void FourQuarterhourChime();
    void ThreeQuarterhourChime();
    void HalfhourChime();
    void QuarterhourChime();
    void Bells12();
    void Bells11();
    void Bells10();
    void Bells9();
    void Bells8();
    void Bells7();
    void Bells6();
    void Bells5();
    void Bells4();
    void Bells3();
    void Bells2();
    void Bells1();
    void SoundsOn_Click();
    void SoundsOff_Click();

    // The ringing.
    void InvokeLCDAlarm();
    void ShowMSG();
    void LCD_DblClick();
    void LCD_MouseMove();
    void ToggleAlarmMusic();

    // Rewrites the settings file from every value as it stands now.
    void WriteConfig();

    // What the tests and the wiring read.
    ConfigValues &config() { return m_config; }
    AlarmStrings &alarmStrings() { return m_alarmStrings; }
    const LCDLines &lcdLines() const { return m_lcdLines; }
    const RingingState &ringingState() const { return m_ringing; }
    int16_t showTicks() const { return ShowTicks; }
    uint8_t displayPhase() const { return DisplayPhase; }
    bool popupOpen() const { return m_popupOpen; }
    uint32_t windowHandle() const { return m_hWnd; }
    const NOTIFYICONDATA &trayIcon() const { return TrayIcon; }
    QMenu *popupMenu() const { return mPopupSys; }
    QTimer *systemTimer() const { return System; }
    Settings_General *settingsDialog() const { return m_settingsGeneral.get(); }
    Set_Alarm_MSG *alarmMessageDialog() const { return m_setAlarmMSG.get(); }
    Set_Alarm_Time *alarmTimeDialog() const { return m_setAlarmTime.get(); }

    // The popup menu opens through this, so a test can look at the open menu and choose an
    // item without a nested event loop. By default it runs the menu at the pointer.
    void setPopupRunner(std::function<void(QMenu *)> runner) { m_popupRunner = std::move(runner); }
    // The built-in sounds come from the executable's resources unless a test says otherwise.
    void setSoundLoader(std::function<std::vector<uint8_t>(int, const std::string &)> loader)
    {
        m_soundLoader = std::move(loader);
    }

    // The controls, named as the window has always named them.
    QLabel *Picture5 = nullptr;
    QWidget *Picture7 = nullptr;
    QFrame *Shape3 = nullptr;
    QLabel *Label20 = nullptr;
    QLabel *Label15 = nullptr;
    QLabel *Label16 = nullptr;
    QLabel *Label17 = nullptr;
    PictureBox *Picture2 = nullptr;
    QLabel *Picture4 = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *Label1 = nullptr;
    QFrame *LCDContainer = nullptr;
    PictureBox *LCD = nullptr;
    QPushButton *SoundsOn = nullptr;
    QPushButton *SoundsOff = nullptr;
    QPushButton *Command2 = nullptr;
    std::array<SevenSegment *, 4> SevenSegments {};
    QFrame *Shape1 = nullptr;
    QFrame *Shape2 = nullptr;

    QMenu *mPopupSys = nullptr;
    QAction *EnableAlarm = nullptr;
    QAction *AutoHideLCD = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createSurface();
    void createFace();
    void createDigits();
    void createMenu();
    void createTimers();
    void applySoundLabels(const SoundLabels &labels);
    void playBell(int16_t soundId, const QLabel *switchLabel);
    void runChimeEntry(int16_t soundId);
    void stopRinging();
    void applyLCDSizing(double lcdWidthTwips, double lcdHeightTwips);
    void sendMci(const std::string &command);
    void showDialog(QWidget *dialog);

    Services m_services;
    bool m_started = false;
    bool m_unloaded = false;
    bool m_trayIconAdded = false;
    bool m_popupOpen = false;
    uint32_t m_hWnd = 0;
    NOTIFYICONDATA TrayIcon;

    ConfigValues m_config;
    AlarmStrings m_alarmStrings;
    LCDLines m_lcdLines;
    LCDRom m_lcdRom;
    LCDPanelState m_lcdState;
    RingingState m_ringing;
    int16_t ShowTicks = 0;
    uint8_t DisplayPhase = 0;

    PixelBuffer m_bareFace;
    PixelBuffer m_hourHand; // Picture3
    PixelBuffer m_minuteHand; // Picture1

    QTimer *System = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer9 = nullptr;

    std::unique_ptr<Settings_General> m_settingsGeneral;
    std::unique_ptr<Set_Alarm_MSG> m_setAlarmMSG;
    std::unique_ptr<Set_Alarm_Time> m_setAlarmTime;

    std::function<void(QMenu *)> m_popupRunner;
    std::function<std::vector<uint8_t>(int, const std::string &)> m_soundLoader;
};
