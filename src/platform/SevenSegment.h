#pragma once

#include <QColor>
#include <QWidget>

#include <cstdint>

// A seven-segment digit display: lit segments in segmentoncolor, unlit ones in segmentoffcolor,
// on backcolor. The settings are in the control's own units:
// - segmentwidth: the thickness of a segment, in pixels;
// - borderwidth: the empty margin between the control's edge and the digit, in twips (15 to a
//   pixel), so 220 leaves about 15 pixels;
// - segmentseparation: the gap where two segments meet, in hundredths of a pixel, so 215 leaves
//   about 2 pixels.
// A digit value outside 0 to 9 shows no lit segment.
class SevenSegment : public QWidget
{
    Q_OBJECT
public:
    explicit SevenSegment(QWidget *parent = nullptr);

    void setBackcolor(QColor color);
    void setSegmentoncolor(QColor color);
    void setSegmentoffcolor(QColor color);
    void setSegmentwidth(int width);
    void setBorderwidth(int width);
    void setSegmentseparation(int separation);
    void setDigitvalue(int16_t value);
    int16_t digitvalue() const { return m_digitValue; }

    // Which of the segments a to g are lit for a digit 0 to 9 (bit 0 = a ... bit 6 = g).
    static uint8_t segmentsFor(int digit);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_backColor = Qt::black;
    QColor m_onColor = QColor(0x80, 0, 0);
    QColor m_offColor = Qt::black;
    int m_segmentWidth = 16;
    int m_borderWidth = 220;
    int m_segmentSeparation = 215;
    int16_t m_digitValue = 0;
};
