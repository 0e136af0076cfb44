#include "LCD_GUI.h"

#include "AlarmDue.h"
#include "Clock.h"
#include "DotLevel.h"
#include "KeyState.h"
#include "LCDPhaseText.h"
#include "PictureBox.h"
#include "Twips.h"

#include <QFrame>
#include <QTimer>

namespace {

constexpr int kRingingIntervalMs = 250;

} // namespace

void LCD_GUI::System_Timer()
{
    const GeneralOptions &general = m_config.general;

    // A ringing tick only moves the ringing display on.
    if (general.ShowLCDOnAlarm != 0 && m_ringing.AlarmRinging) {
        System->setInterval(kRingingIntervalMs);
        ShowMSG();
        return;
    }

    if (ShowTicks > 0)
        --ShowTicks;

    if (m_config.menu.AutoHideLCD && !m_popupOpen && ShowTicks == 0)
        hide();

    const LocalTime now = m_services.clock->now();
    if (isVisible()) {
        DisplayPhase = nextDisplayPhase(DisplayPhase, general.AlternateLCDData != 0);
        m_lcdLines.LCDText
            = panelText(DisplayPhase, now, general.twelveHour(), m_alarmStrings.AlarmTime);
        DrawLCD();
    }

    // F1 wins when both are down: F2 is asked only when F1 was not pressed.
    if (m_services.keys->GetAsyncKeyState(VK_F1) != 0)
        DarkenLCDDots();
    else if (m_services.keys->GetAsyncKeyState(VK_F2) != 0)
        LightenLCDDots();

    if (isAlarmDue(now, m_alarmStrings, m_config.alarm.DailyAlarm, general.ShowLCDOnAlarm)) {
        InvokeLCDAlarm();
        if (m_ringing.AlarmRinging)
            ShowMSG();
    }
}

void LCD_GUI::DarkenLCDDots()
{
    m_config.LCDDotLevel = darkerLevel(m_config.LCDDotLevel);
    WriteConfig();
}

void LCD_GUI::LightenLCDDots()
{
    m_config.LCDDotLevel = lighterLevel(m_config.LCDDotLevel);
    WriteConfig();
}

void LCD_GUI::DrawLCD()
{
    const auto sizing = ::DrawLCD(m_lcdState, LCD->image(), m_lcdLines, m_ringing.AlarmRinging,
        m_config.LCDDotLevel, m_lcdRom);
    if (sizing)
        applyLCDSizing(sizing->lcdWidthTwips, sizing->lcdHeightTwips);
    LCD->update();
}

void LCD_GUI::applyLCDSizing(double lcdWidthTwips, double lcdHeightTwips)
{
    // The frame takes the panel's sizes as the toolkit reports them after the change, that is
    // in whole pixels, plus its margins.
    LCD->resize(twipsToPixels(lcdWidthTwips), twipsToPixels(lcdHeightTwips));
    const double reportedWidthTwips = pixelsToTwips(LCD->width());
    const double reportedHeightTwips = pixelsToTwips(LCD->height());
    LCDContainer->resize(
        twipsToPixels(reportedWidthTwips + 300), twipsToPixels(reportedHeightTwips + 400));
    // The persistent image is the panel's inner area; what the first drawing put there stays.
    PixelBuffer resized(
        LCD->contentsRect().width(), LCD->contentsRect().height(), fromBgr(kLCDBackColour));
    const PixelBuffer &old = LCD->image();
    for (int y = 0; y < resized.height; ++y)
        for (int x = 0; x < resized.width; ++x)
            if (old.contains(x, y))
                resized.set(x, y, static_cast<uint32_t>(old.get(x, y)));
    LCD->image() = std::move(resized);
}
