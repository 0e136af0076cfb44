#include "LCD_GUI.h"

#include "Clock.h"
#include "DigitValues.h"
#include "FaceDrawing.h"
#include "PictureBox.h"
#include "SevenSegment.h"
#include "TimeText.h"

#include <QBackingStore>
#include <QHideEvent>
#include <QLabel>

#include <malloc.h>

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
    m_faceHands.redraw(Picture2->image(), m_hourHand, m_minuteHand, now.hour, now.minute);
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

void LCD_GUI::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A clock in the tray spends most of the day hidden: the backdrop, the largest picture of
    // the window, is loaded again when the window shows, and the window's off-screen copy is
    // made again at its full size by the first paint.
    if (event->spontaneous())
        return;
    Picture5->setPixmap(QPixmap());
    if (QBackingStore *store = backingStore())
        store->resize(QSize(1, 1));
    // Once a block of the backdrop's size has been freed, the allocator serves the next one
    // from its heap rather than a mapping of its own, and keeps it there when it is freed.
    malloc_trim(0);
}
