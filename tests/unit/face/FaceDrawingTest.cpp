#include "FaceDrawing.h"

#include <gtest/gtest.h>

namespace {

const uint32_t kWhite = rgb(255, 255, 255);

// A hand on white: a bar of one colour from its pivot (the rounded centre) up to the top edge.
PixelBuffer bar(int width, int height, int pivotX, int pivotY, int halfWidth, uint32_t colour)
{
    PixelBuffer hand(width, height, kWhite);
    for (int y = 0; y <= pivotY; ++y)
        for (int x = pivotX - halfWidth; x <= pivotX + halfWidth; ++x)
            hand.set(x, y, colour);
    return hand;
}

// The real hand sizes; the minute bar is the wider, so where both point the same way it hides
// the hour bar completely.
PixelBuffer hourBar(uint32_t colour)
{
    return bar(55, 234, 28, 117, 2, colour);
}

PixelBuffer minuteBar(uint32_t colour)
{
    return bar(36, 463, 18, 232, 4, colour);
}

} // namespace

TEST(FaceDrawing, MinuteHandCoversTheHourHandWhereTheyCross)
{
    const uint32_t hourColour = rgb(200, 0, 0);
    const uint32_t minuteColour = rgb(0, 0, 200);
    const PixelBuffer dial(531, 521, rgb(40, 40, 40));
    PixelBuffer face(kFaceWidth, kFaceHeight);
    // At 11:59 both hands point to 12, one over the other.
    drawHands(face, dial, hourBar(hourColour), minuteBar(minuteColour), 11, 59);

    // The pivot is pixel (267, 259); from it up both hands lie, and the minute hand wins.
    EXPECT_EQ(face.get(267, 259), minuteColour);
    EXPECT_EQ(face.get(267, 200), minuteColour);
    EXPECT_EQ(face.get(267, 59), minuteColour);
    EXPECT_EQ(std::count(face.pixels.begin(), face.pixels.end(), hourColour), 0);
    EXPECT_EQ(face.get(267, 400), rgb(40, 40, 40));
}

TEST(FaceDrawing, HourHandShowsBesideTheMinuteHandAndTheDialAround)
{
    const uint32_t hourColour = rgb(200, 0, 0);
    const uint32_t minuteColour = rgb(0, 0, 200);
    const PixelBuffer dial(531, 521, rgb(40, 40, 40));
    PixelBuffer face(kFaceWidth, kFaceHeight);
    // At 02:59 the hour hand points to 3 and the minute hand to 12.
    drawHands(face, dial, hourBar(hourColour), minuteBar(minuteColour), 2, 59);

    EXPECT_EQ(face.get(267 + 100, 259), hourColour);
    EXPECT_EQ(face.get(267, 259 - 150), minuteColour);
    EXPECT_EQ(face.get(267 - 100, 259), rgb(40, 40, 40));
}

TEST(FaceDrawing, EachRedrawStartsFromTheBareDialClippedToTheFace)
{
    PixelBuffer dial(531, 521, rgb(40, 40, 40));
    dial.set(528, 516, rgb(1, 2, 3));
    dial.set(529, 0, rgb(9, 9, 9)); // one of the two columns past the face's edge
    PixelBuffer face(kFaceWidth, kFaceHeight);
    const PixelBuffer hand = minuteBar(rgb(0, 0, 200));
    drawHands(face, dial, PixelBuffer(), hand, 0, 14); // the minute hand at three o'clock
    drawHands(face, dial, PixelBuffer(), hand, 0, 29); // at six: the old hand must be gone

    EXPECT_EQ(face.get(267 + 100, 259), rgb(40, 40, 40));
    EXPECT_EQ(face.get(267, 259 + 100), rgb(0, 0, 200));
    EXPECT_EQ(face.get(528, 516), rgb(1, 2, 3));
    EXPECT_EQ(std::count(face.pixels.begin(), face.pixels.end(), rgb(9, 9, 9)), 0);
}

TEST(FaceDrawing, DialSmallerThanTheFaceLeavesTheBlackBackColour)
{
    const PixelBuffer dial(100, 50, rgb(40, 40, 40));
    PixelBuffer face(kFaceWidth, kFaceHeight, rgb(5, 5, 5));
    drawHands(face, dial, PixelBuffer(), PixelBuffer(), 0, 0);
    EXPECT_EQ(face.get(99, 49), rgb(40, 40, 40));
    EXPECT_EQ(face.get(100, 49), rgb(0, 0, 0));
    EXPECT_EQ(face.get(500, 500), rgb(0, 0, 0));
}

TEST(FaceDrawing, KeptPixelsUnderTheHandsRedrawAsFromTheBareDial)
{
    // A dial of many colours, so that a pixel put back with the wrong one shows.
    PixelBuffer dial(kFaceWidth, kFaceHeight);
    for (int y = 0; y < dial.height; ++y)
        for (int x = 0; x < dial.width; ++x)
            dial.set(x, y, rgb(x % 251, y % 241, (x * 7 + y * 3) % 239));
    const PixelBuffer hourHand = hourBar(rgb(200, 0, 0));
    const PixelBuffer minuteHand = minuteBar(rgb(0, 0, 200));
    PixelBuffer face = dial;
    FaceHands hands;
    // A day's kinds of step: a minute on, the hands crossing, an hour on, twelve o'clock, a jump
    // back, and the same time twice.
    const int times[][2] = { { 10, 0 }, { 10, 1 }, { 11, 59 }, { 12, 0 }, { 23, 59 }, { 0, 0 },
        { 7, 30 }, { 7, 30 }, { 2, 14 } };
    for (const auto &time : times) {
        hands.redraw(face, hourHand, minuteHand, time[0], time[1]);
        PixelBuffer expected(kFaceWidth, kFaceHeight);
        drawHands(expected, dial, hourHand, minuteHand, time[0], time[1]);
        EXPECT_EQ(face.pixels, expected.pixels) << time[0] << ":" << time[1];
    }
}
