#include "LCD_GUI.h"

#include "Clock.h"
#include "DigitValues.h"
#include "FaceDrawing.h"
#include "PictureBox.h"
#include "SevenSegment.h"
#include "TimeText.h"

#include <QLabel>

void LCD_GUI::Command1_Click()
{
    redrawHands();
}

void LCD_GUI::redrawHands()
{
    // The first redraw takes the start-up panel away for good.
    Picture4->hide();
    // One reading of the clock; the hands show the coming minute.
    const LocalTime now = m_services.clock->now();
    drawHands(Picture2->image(), m_bareFace, m_hourHand, m_minuteHand, now.hour, now.minute);
    Picture2->update();
}

void LCD_GUI::Timer9_Timer()
{
    showDigits();
}

void LCD_GUI::showDigits()
{
    // All four digits come from one reading of the time, in 24-hour form whatever the panel's
    // time format.
    const auto digits = digitValues(timeText24(m_services.clock->now()));
    for (size_t index = 0; index < SevenSegments.size(); ++index)
        SevenSegments[index]->setDigitvalue(digits[index]);
}
