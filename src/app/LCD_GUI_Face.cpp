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
    Picture4->hide();
    // One reading of the clock; the hands show the coming minute.
    const LocalTime now = m_services.clock->now();
    drawHands(Picture2->image(), m_bareFace, m_hourHand, m_minuteHand, now.hour, now.minute);
    Picture2->update();
}

void LCD_GUI::Timer9_Timer()
{
    // All four digits come from one reading of the time, always in 24-hour form.
    const auto digits = digitValues(timeText24(m_services.clock->now()));
    for (size_t index = 0; index < SevenSegments.size(); ++index)
        SevenSegments[index]->setDigitvalue(digits[index]);
}
