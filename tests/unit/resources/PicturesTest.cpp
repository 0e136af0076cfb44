/*
 * Checks the pictures built into the program as Qt resources. The first test loads each one and
 * compares its size; the others run once for each clock hand and look at its pixels. The hands are
 * drawn on white, so a pixel belongs to the hand when its colour is not pure white.
 */
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

namespace {

QImage picture(const char *name)
{
    return QImage(QString(":/pictures/%1.png").arg(name));
}

bool isHandPixel(QRgb pixel)
{
    // The mask drops the alpha byte, so that only the colour decides.
    return (pixel & 0xFFFFFF) != 0xFFFFFF;
}

} // namespace

TEST(Pictures, EveryPictureLoadsFromTheLibraryAtItsExactSize)
{
    struct Row
    {
        const char *name;
        int width;
        int height;
    };
    const Row rows[] = {
        { "background", 1097, 1002 },
        { "dial", 531, 521 },
        { "hourhand", 55, 234 },
        { "minutehand", 36, 463 },
        { "startpanel", 232, 116 },
        { "trayicon", 64, 64 },
        { "settings_small", 16, 16 },
        { "midiprev", 16, 16 },
        { "alarm_time", 32, 32 },
        { "alarm_msg", 32, 32 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QImage image = picture(row.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), row.width);
        EXPECT_EQ(image.height(), row.height);
        const QRgb first = image.pixel(0, 0);
        // Both loops stop at the first pixel that differs from the corner one. A picture of a
        // single colour would have the right size and still show nothing.
        bool varies = false;
        for (int y = 0; y < image.height() && !varies; ++y) {
            for (int x = 0; x < image.width() && !varies; ++x)
                varies = image.pixel(x, y) != first;
        }
        EXPECT_TRUE(varies) << "a picture of one colour";
    }
}

class HandPicture : public ::testing::TestWithParam<const char *>
{
};

TEST_P(HandPicture, StandsOnPureWhiteWithoutAPaleFringe)
{
    const QImage hand = picture(GetParam());
    ASSERT_FALSE(hand.isNull());
    for (const QPoint corner : { QPoint(0, 0), QPoint(hand.width() - 1, 0),
             QPoint(0, hand.height() - 1), QPoint(hand.width() - 1, hand.height() - 1) })
        EXPECT_EQ(hand.pixel(corner) & 0xFFFFFF, 0xFFFFFFu);

    int paleCount = 0;
    for (int y = 0; y < hand.height(); ++y) {
        for (int x = 0; x < hand.width(); ++x) {
            const QRgb pixel = hand.pixel(x, y);
            // Pale means that all three channels are above 224 without the pixel being pure white,
            // as smoothed edges would be.
            const bool pale = qRed(pixel) > 0xE0 && qGreen(pixel) > 0xE0 && qBlue(pixel) > 0xE0;
            paleCount += pale && isHandPixel(pixel);
        }
    }
    EXPECT_EQ(paleCount, 0);
}

TEST_P(HandPicture, PointsToTwelveAboutItsCentre)
{
    const QImage hand = picture(GetParam());
    ASSERT_FALSE(hand.isNull());
    const int width = hand.width();
    const int height = hand.height();

    int handPixels = 0;
    int unmatched = 0;
    // Both start outside the picture, so the first hand pixel replaces them.
    int top = height;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isHandPixel(hand.pixel(x, y)))
                continue;
            ++handPixels;
            // Compares with the mirrored column: at width 55, column 10 pairs with 44, and the
            // middle column 27 with itself.
            unmatched += !isHandPixel(hand.pixel(width - 1 - x, y));
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    ASSERT_GT(handPixels, 0);
    // Up to one hand pixel in 50 may lack its mirror image.
    EXPECT_LE(unmatched, handPixels / 50) << "the hand leans to one side";
    EXPECT_TRUE(isHandPixel(hand.pixel(width / 2, height / 2))) << "the pivot is not on the hand";
    // For a height of 234 the tip must lie in rows 0 to 11, and the lowest hand pixel must be
    // above row 175.
    EXPECT_LE(top, height / 20) << "the tip stops short of the top";
    EXPECT_LT(bottom, height * 3 / 4) << "the tail is longer than a tail";
}

INSTANTIATE_TEST_SUITE_P(BothHands, HandPicture, ::testing::Values("hourhand", "minutehand"));
