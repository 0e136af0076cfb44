#include "SevenSegment.h"

#include "Twips.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<uint8_t, 10> kDigitSegments = {
    0x3F, // 0: a b c d e f
    0x06, // 1: b c
    0x5B, // 2: a b d e g
    0x4F, // 3: a b c d g
    0x66, // 4: b c f g
    0x6D, // 5: a c d f g
    0x7D, // 6: a c d e f g
    0x07, // 7: a b c
    0x7F, // 8: all
    0x6F, // 9: a b c d f g
};

// A segment with pointed ends, so that neighbours meet along a diagonal, from one end's tip to
// the other's, half a thickness wide on each side of the line between them.
QPolygonF horizontalSegment(qreal left, qreal right, qreal y, qreal half)
{
    return QPolygonF({ { left, y }, { left + half, y - half }, { right - half, y - half },
        { right, y }, { right - half, y + half }, { left + half, y + half } });
}

QPolygonF verticalSegment(qreal top, qreal bottom, qreal x, qreal half)
{
    return QPolygonF({ { x, top }, { x + half, top + half }, { x + half, bottom - half },
        { x, bottom }, { x - half, bottom - half }, { x - half, top + half } });
}

} // namespace

SevenSegment::SevenSegment(QWidget *parent) : QWidget(parent) { }

void SevenSegment::setBackcolor(QColor color)
{
    m_backColor = color;
    update();
}

void SevenSegment::setSegmentoncolor(QColor color)
{
    m_onColor = color;
    update();
}

void SevenSegment::setSegmentoffcolor(QColor color)
{
    m_offColor = color;
    update();
}

void SevenSegment::setSegmentwidth(int width)
{
    m_segmentWidth = width;
    update();
}

void SevenSegment::setBorderwidth(int width)
{
    m_borderWidth = width;
    update();
}

void SevenSegment::setSegmentseparation(int separation)
{
    m_segmentSeparation = separation;
    update();
}

void SevenSegment::setDigitvalue(int16_t value)
{
    if (value == m_digitValue)
        return;
    m_digitValue = value;
    update();
}

uint8_t SevenSegment::segmentsFor(int digit)
{
    if (digit < 0 || digit > 9)
        return 0;
    return kDigitSegments[static_cast<size_t>(digit)];
}

void SevenSegment::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);

    const qreal border = std::max(0.0, m_borderWidth / static_cast<qreal>(kTwipsPerPixel));
    const QRectF digit = QRectF(rect()).adjusted(border, border, -border, -border);
    if (digit.width() <= 0 || digit.height() <= 0)
        return;
    // A segment thicker than a third of the digit would swallow the holes of 0 and 8.
    const qreal thickness
        = std::clamp<qreal>(m_segmentWidth, 1.0, std::min(digit.width(), digit.height() / 2) / 3);
    const qreal half = thickness / 2;
    const qreal gap = std::max(0.0, m_segmentSeparation / 100.0);

    const qreal left = digit.left() + half;
    const qreal right = digit.right() - half;
    const qreal top = digit.top() + half;
    const qreal bottom = digit.bottom() - half;
    const qreal middle = (top + bottom) / 2;

    const std::array<QPolygonF, 7> segments = {
        horizontalSegment(left + gap, right - gap, top, half), // a
        verticalSegment(top + gap, middle - gap, right, half), // b
        verticalSegment(middle + gap, bottom - gap, right, half), // c
        horizontalSegment(left + gap, right - gap, bottom, half), // d
        verticalSegment(middle + gap, bottom - gap, left, half), // e
        verticalSegment(top + gap, middle - gap, left, half), // f
        horizontalSegment(left + gap, right - gap, middle, half), // g
    };

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const uint8_t lit = segmentsFor(m_digitValue);
    for (size_t i = 0; i < segments.size(); ++i) {
        painter.setBrush((lit >> i) & 1 ? m_onColor : m_offColor);
        painter.drawPolygon(segments[i]);
    }
}
