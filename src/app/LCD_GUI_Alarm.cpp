/*
 * Starts, steps and stops the ringing. Free functions decide from the current flags and settings,
 * and the methods here carry the result out on the window, the system timer and the music. The
 * double click, the menu's "Alarm Off" and the limit reached in ShowMSG all end in stopRinging.
 */
#include "LCD_GUI.h"

#include "AlarmMusic.h"
#include "PictureBox.h"
#include "Settings_General.h"
#include "SoundServices.h"

#include <QTimer>

namespace {

// The zero-filled buffer in sendMci is one byte longer, so even 255 written bytes are followed by
// a zero.
constexpr uint32_t kMciReplyLength = 255;

} // namespace

void LCD_GUI::InvokeLCDAlarm()
{
    const RingingStart start
        = ringingStart(m_config.menu.EnableAlarm, m_config.general.PlayMidis, isVisible());
    if (!start.rings)
        return;
    if (start.toggleMusic)
        ToggleAlarmMusic();
    startRinging(m_ringing);
    if (start.showOnTop) {
        show();
        KeepOnTop();
    }
}

void LCD_GUI::ShowMSG()
{
    // The step reads the message and the settings afresh: the dialogs edit them in place, also
    // while the alarm rings.
    const RingingStep step
        = ShowMSGStep(m_ringing, m_lcdLines, m_config.alarm.AlarmMessage, m_config.general);
    // The step's lines are drawn before a reached limit ends the ringing.
    DrawLCD();
    if (step == RingingStep::LimitReached)
        stopRinging();
}

void LCD_GUI::stopRinging()
{
    // Taken before the flag is cleared below, because the decision depends on whether the alarm
    // was ringing.
    const RingingStop stop = ringingStop(m_ringing.AlarmRinging, m_musicPlaying);
    if (!stop.stops)
        return;
    m_ringing.AlarmRinging = false;
    if (stop.toggleMusic)
        ToggleAlarmMusic();
    if (stop.hide)
        hide();
    // An interval of 0 leaves the timer at its present pace.
    if (stop.intervalMs != 0)
        System->setInterval(stop.intervalMs);
    ::stopRinging(m_ringing);
}

void LCD_GUI::LCD_DblClick()
{
    stopRinging();
}

void LCD_GUI::AlarmOff_Click()
{
    stopRinging();
}

void LCD_GUI::LCD_MouseMove()
{
    LCD->setToolTip(QString::fromLatin1(lcdToolTip(m_ringing.AlarmRinging)));
}

void LCD_GUI::ToggleAlarmMusic()
{
    ::ToggleAlarmMusic(m_musicPlaying, m_settingsGeneral->midiFilePath(),
        [this](const std::string &command) { sendMci(command); });
    m_settingsGeneral->setMidiPrevToolTip(musicToolTip(m_musicPlaying));
}

void LCD_GUI::sendMci(const std::string &command)
{
    // Neither the answer nor the reply is looked at.
    char reply[kMciReplyLength + 1] = {};
    m_services.sound->mciSendStringA(command, reply, kMciReplyLength, m_hWnd);
}
