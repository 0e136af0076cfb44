#pragma once

#include "AlarmStrings.h"
#include "ConfigValues.h"
#include "DrawLCD.h"
#include "FaceDrawing.h"
#include "LCDLines.h"
#include "LCDRom.h"
#include "NotifyIconData.h"
#include "PixelBuffer.h"
#include "Ringing.h"
#include "Services.h"
#include "SoundStatus.h"
#include "SystemTick.h"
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

    // The start-up, from the bells' switches to the clearing of the alarm. Returns false when
    // another instance runs: this one has then been unloaded already and the program ends.
    bool Form_Load();
    void Form_Unload();

    // Tray messages arrive here: the message number times the twips per pixel stands in x.
    void Form_MouseMove(int16_t button, int16_t shift, float x, float y) override;
    void KeepOnTop();

    // The popup menu's handlers: the three dialogs come up, the two switches flip and are
    // stored, "Alarm Off" stops the ringing, "Exit..." unloads the window.
    void SettingsGeneral_Click();
    void SetAlarmTime_Click();
    void SetAlarmMSG_Click();
    void EnableAlarm_Click();
    void AutoHideLCD_Click();
    void AlarmOff_Click();
    void Exit_Click();
    // The "Exit" button on the window: unloads it, as "Exit..." does.
    void Command2_Click();

    // The system timer, every second and every 250 ms while the alarm rings: auto-hide, the
    // panel's text, the F1 and F2 keys, the alarm's due test and the ringing steps.
    void System_Timer();
    // The chime timer, every 500 ms: the countdown in Label1, the chimes and tolls, the
    // redraw of the hands at second 24.
    void Timer1_Timer();
    // The digit timer, every second: the four digits show the time.
    void Timer9_Timer();

    // The panel.
    void DrawLCD();
    void DarkenLCDDots();
    void LightenLCDDots();

    // The button "LCD SELECT TO OFF" on the start-up panel: redraws the hands at once.
    void Command1_Click();

    // The bells: the sixteen players, each the sound of its SoundId in the built-in sound table.
    void FourQuarterhourChime() { playBell(16); }
    void ThreeQuarterhourChime() { playBell(15); }
    void HalfhourChime() { playBell(14); }
    void QuarterhourChime() { playBell(13); }
    void Bells12() { playBell(12); }
    void Bells11() { playBell(11); }
    void Bells10() { playBell(10); }
    void Bells9() { playBell(9); }
    void Bells8() { playBell(8); }
    void Bells7() { playBell(7); }
    void Bells6() { playBell(6); }
    void Bells5() { playBell(5); }
    void Bells4() { playBell(4); }
    void Bells3() { playBell(3); }
    void Bells2() { playBell(2); }
    void Bells1() { playBell(1); }
    void SoundsOn_Click();
    void SoundsOff_Click();

    // The ringing.
    void InvokeLCDAlarm();
    void ShowMSG();
    void LCD_DblClick();
    void LCD_MouseMove();
    void ToggleAlarmMusic();

    // Rewrites the settings file from every value held now.
    void WriteConfig();

    // What the tests and the wiring read.
    ConfigValues &config() { return m_config; }
    AlarmStrings &alarmStrings() { return m_alarmStrings; }
    const LCDLines &lcdLines() const { return m_lcdLines; }
    const RingingState &ringingState() const { return m_ringing; }
    int16_t showTicks() const { return m_tick.ShowTicks; }
    uint8_t displayPhase() const { return m_tick.DisplayPhase; }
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

    // The controls. Their names are the ones the handlers and the tests use; the glossary in
    // ARCHITECTURE.md also says which file draws or handles each one.
    QLabel *Picture5 = nullptr; // the background picture, behind everything else
    QWidget *Picture7 = nullptr; // the black strip at the top, holding the sound labels
    QFrame *Shape3 = nullptr; // the white frame round that strip
    QLabel *Label20 = nullptr; // the motto in the strip, cut to its first line
    QLabel *Label15 = nullptr; // the sound status: "Vellmark Sounds On", "... Off", "No Sound Card"
    QLabel *Label16 = nullptr; // "Bell Chimes", shown while the chimes are switched on
    QLabel *Label17 = nullptr; // "Bell Tolls", shown while the hour tolls are switched on
    PictureBox *Picture2 = nullptr; // the clock face: the dial with the hands drawn on it
    QLabel *Picture4 = nullptr; // the start-up panel on the face, "Loading hands..."
    QPushButton *Command1 = nullptr; // "LCD SELECT TO OFF" on the start-up panel
    QLabel *Label1 = nullptr; // the red countdown to the hands' next redraw, on the panel
    QFrame *LCDContainer = nullptr; // the black frame round the dot-matrix panel
    PictureBox *LCD = nullptr; // the dot-matrix panel: the time, the alarm, the ringing message
    QPushButton *SoundsOn = nullptr; // "Vellmark Sounds On": switches the chimes and tolls on
    QPushButton *SoundsOff = nullptr; // "Vellmark Sounds Off": switches them off
    QPushButton *Command2 = nullptr; // "Exit" on the window
    std::array<SevenSegment *, 4> SevenSegments {}; // SevenSegment1 to 4: the digits HH MM
    QFrame *Shape1 = nullptr; // the upper dot of the colon between the hours and the minutes
    QFrame *Shape2 = nullptr; // the lower dot of the colon

    QMenu *mPopupSys = nullptr; // the tray icon's popup menu
    QAction *EnableAlarm = nullptr; // "Enable Alarm": a due alarm rings only while it is ticked
    QAction *AutoHideLCD = nullptr; // "Auto Hide": the window hides when ShowTicks runs out

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void redrawHands();
    void showDigits();
    void createSurface();
    void createFace();
    void createDigits();
    void layOutControls();
    void fitToLayout();
    void createMenu();
    void createTimers();
    // The start-up's steps, in the order Form_Load runs them.
    void playStartupTune();
    void loadLCDPanel();
    void placeHiddenAtBottomRight();
    void createDialogs();
    void readSettings();
    void restoreStoredAlarm();
    void addTrayIcon();
    void showIfChosenAtStart();
    void clearAlarmIfChosenAtStart();
    void showBellSwitches();
    // Plays a built-in sound when a device exists and its switch is on; any other id plays
    // nothing.
    void playBell(int16_t soundId);
    void stopRinging();
    void applyLCDSizing(double lcdWidthTwips, double lcdHeightTwips);
    void sendMci(const std::string &command);
    void showDialog(QWidget *dialog);
    // Events are handled from the end of start-up until the unload begins: before, the dialogs
    // do not exist yet, and after, they are gone.
    bool running() const { return m_started && !m_unloaded; }

    // The window's named state: the controls above, the timers, the tray record and the two
    // counters keep the names the handlers are written with, so a handler reads like the
    // behaviour it carries out. Every other member is m_name.
    QTimer *System = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer9 = nullptr;
    NOTIFYICONDATA TrayIcon;

    Services m_services;
    bool m_started = false;
    bool m_unloaded = false;
    bool m_trayIconAdded = false;
    bool m_popupOpen = false;
    uint32_t m_hWnd = 0;

    ConfigValues m_config;
    AlarmStrings m_alarmStrings;
    LCDLines m_lcdLines;
    LCDRom m_lcdRom;
    LCDPanelState m_lcdState;
    RingingState m_ringing;
    BellSwitches m_bellSwitches; // the bell switches and status that Label15 to Label17 show
    bool m_musicPlaying = false; // shown by the preview image of the general settings dialog
    TickState m_tick; // ShowTicks and DisplayPhase, the counters the system tick carries on

    FaceHands m_faceHands; // what the hands last covered of the dial, which a redraw puts back
    PixelBuffer m_hourHand; // the hour hand's picture (Picture3)
    PixelBuffer m_minuteHand; // the minute hand's picture (Picture1)

    std::unique_ptr<Settings_General> m_settingsGeneral;
    std::unique_ptr<Set_Alarm_MSG> m_setAlarmMSG;
    std::unique_ptr<Set_Alarm_Time> m_setAlarmTime;

    std::function<void(QMenu *)> m_popupRunner;
    std::function<std::vector<uint8_t>(int, const std::string &)> m_soundLoader;
};
