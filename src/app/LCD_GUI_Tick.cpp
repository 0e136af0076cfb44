/*
 * Carries out one tick of the main window's timer: it gathers the window's state, lets systemTick
 * decide, then acts on the decision. Drawing goes into the panel's persistent image, which the
 * panel shows when it next repaints. The F1 and F2 keys change the dot level, which is written to
 * the settings at once.
 */
#include "LCD_GUI.h"

#include "Clock.h"
#include "DotLevel.h"
#include "PictureBox.h"
#include "SystemTick.h"
#include "Twips.h"

#include <QFrame>
#include <QTimer>

void LCD_GUI::System_Timer()
{
    TickInputs inputs;
    inputs.now = m_services.clock->now();
    inputs.AlarmRinging = m_ringing.AlarmRinging;
    inputs.windowVisible = isVisible();
    inputs.popupOpen = m_popupOpen;
    inputs.general = m_config.general;
    inputs.menu = m_config.menu;
    inputs.alarm = m_alarmStrings;
    inputs.DailyAlarm = m_config.alarm.DailyAlarm;

    const TickDecision tick = systemTick(m_tick, inputs);
    // A ringing tick returns the counters unchanged, so the auto-hide countdown and the display
    // phase pause meanwhile.
    m_tick = tick.state;
    if (tick.intervalMs != 0)
        System->setInterval(tick.intervalMs);
    if (tick.ringingStep) {
        ShowMSG();
        return;
    }
    // systemTick never asks for a redraw on a tick that hides the window.
    if (tick.hide)
        hide();
    if (tick.redraw) {
        m_lcdLines.LCDText = tick.LCDText;
        DrawLCD();
    }
    // The keys come after the drawing, so a new dot level shows only from the next drawing on. A
    // held key asks for another step on every normal tick.
    if (tick.readKeys) {
        switch (readDotKeys(*m_services.keys)) {
        case DotKeyStep::Darken:
            DarkenLCDDots();
            break;
        case DotKeyStep::Lighten:
            LightenLCDDots();
            break;
        case DotKeyStep::None:
            break;
        }
    }
    if (tick.alarmDue) {
        InvokeLCDAlarm();
        // The first ringing step shows at once, on the due tick itself.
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
    // This only schedules the repaint; paintEvent then shows the finished image.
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
    // This refers to the live image until the move below, so the copy must finish first. Pixels
    // beyond the old size keep the background colour.
    const PixelBuffer &old = LCD->image();
    for (int y = 0; y < resized.height; ++y)
        for (int x = 0; x < resized.width; ++x)
            if (old.contains(x, y))
                resized.set(x, y, static_cast<uint32_t>(old.get(x, y)));
    LCD->image() = std::move(resized);
}
