#include "SevenSegment.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

const QColor kBack(0, 0, 0);
const QColor kOn(0x80, 0, 0);
const QColor kOff(0, 0, 0x40);

// The digit as the main window sets it up: 99 x 152 pixels with the window's settings, but an
// off colour of its own so that unlit segments can be told from the back.
QImage drawDigit(int16_t digit)
{
    SevenSegment display;
    display.resize(99, 152);
    display.setBackcolor(kBack);
    display.setSegmentoncolor(kOn);
    display.setSegmentoffcolor(kOff);
    display.setSegmentwidth(16);
    display.setBorderwidth(220);
    display.setSegmentseparation(215);
    display.setDigitvalue(digit);
    return display.grab().toImage();
}

// The middle of each segment for those settings: a 15-pixel border, 16-pixel segments.
struct Point
{
    const char *segment;
    int x;
    int y;
};
const Point kMiddles[] = {
    { "a", 49, 22 },
    { "b", 76, 49 },
    { "c", 76, 103 },
    { "d", 49, 129 },
    { "e", 22, 103 },
    { "f", 22, 49 },
    { "g", 49, 76 },
};

} // namespace

TEST(SevenSegmentPaint, LitSegmentsInTheOnColourUnlitInTheOffColour)
{
    struct Row
    {
        int16_t digit;
        const char *lit;
    };
    const Row rows[] = { { 1, "bc" }, { 7, "abc" }, { 8, "abcdefg" }, { 2, "abdeg" } };
    for (const Row &row : rows) {
        const QImage image = drawDigit(row.digit);
        ASSERT_EQ(image.size(), QSize(99, 152));
        for (const Point &point : kMiddles) {
            SCOPED_TRACE(
                testing::Message() << "digit " << row.digit << " segment " << point.segment);
            const bool lit = std::string(row.lit).find(point.segment) != std::string::npos;
            EXPECT_EQ(image.pixelColor(point.x, point.y), lit ? kOn : kOff);
        }
    }
}

TEST(SevenSegmentPaint, TheBorderAndTheHolesShowTheBackColour)
{
    const QImage image = drawDigit(8);
    const QPoint backPoints[] = { { 2, 2 }, { 96, 149 }, { 7, 76 }, { 49, 49 }, { 49, 103 } };
    for (const QPoint &point : backPoints) {
        SCOPED_TRACE(testing::Message() << point.x() << "," << point.y());
        EXPECT_EQ(image.pixelColor(point), kBack);
    }
}

TEST(SevenSegmentPaint, AValueOutsideTheDigitsShowsNoLitSegment)
{
    const QImage image = drawDigit(10);
    for (const Point &point : kMiddles) {
        SCOPED_TRACE(point.segment);
        EXPECT_EQ(image.pixelColor(point.x, point.y), kOff);
    }
}
