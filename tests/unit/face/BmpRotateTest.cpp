#include "BmpRotate.h"
#include "BmpRotateLiteral.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

const uint32_t kWhite = rgb(255, 255, 255);
const uint32_t kDial = rgb(10, 20, 30);

// A 5 x 5 bitmap, centre (2, 2), whose every pixel has a colour of its own.
PixelBuffer numberedSource()
{
    PixelBuffer source(5, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            source.set(x, y, rgb(100 + x, 150 + y, 0));
    return source;
}

// A 12 x 9 target: centre (6, 4), n = 5, so the 5 x 5 bitmap lands whole at its shifted centre
// (9, 5) with room to spare on every side.
PixelBuffer dialTarget()
{
    return PixelBuffer(12, 9, kDial);
}

} // namespace

TEST(BmpRotate, RoundedCentresAndHalfSideOfTheRealPictures)
{
    struct Row
    {
        const char *name;
        int16_t value, expected;
    };
    const Row rows[] = {
        { "hour hand sx, 27.5 rounds up to even", rotationCentre(55), 28 },
        { "hour hand sy", rotationCentre(234), 117 },
        { "minute hand sx", rotationCentre(36), 18 },
        { "minute hand sy, 231.5 rounds up to even", rotationCentre(463), 232 },
        { "face tx, 264.5 rounds down to even", rotationCentre(529), 264 },
        { "face ty, 258.5 rounds down to even", rotationCentre(517), 258 },
        { "face n, 263.5 rounds up to even", rotationHalfSide(529, 517), 264 },
        { "a taller target takes its height", rotationHalfSide(9, 13), 6 },
        { "the small test target", rotationHalfSide(12, 9), 5 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.value, row.expected);
    }
}

TEST(BmpRotate, QuarterTurnsMoveEveryPixelAboutTheShiftedCentre)
{
    // Where the source pixel at offset (u, v) from its centre lands, as an offset from the
    // target's shifted centre; positive angles turn clockwise on the screen (y points down).
    using Landing = std::function<std::pair<int, int>(int, int)>;
    struct Row
    {
        const char *name;
        float theta;
        Landing landing;
    };
    const float pi = 3.14159265f;
    const Row rows[] = {
        { "no turn copies the bitmap", 0.0f, [](int u, int v) { return std::pair(u, v); } },
        { "quarter turn clockwise", pi / 2, [](int u, int v) { return std::pair(-v, u); } },
        { "half turn", pi, [](int u, int v) { return std::pair(-u, -v); } },
        { "three quarters", 3 * pi / 2, [](int u, int v) { return std::pair(v, -u); } },
    };
    const PixelBuffer source = numberedSource();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        PixelBuffer target = dialTarget();
        bmp_rotate(source, target, row.theta);

        PixelBuffer expected = dialTarget();
        for (int v = -2; v <= 2; ++v)
            for (int u = -2; u <= 2; ++u) {
                const auto [x, y] = row.landing(u, v);
                expected.set(6 + 3 + x, 4 + 1 + y, source.pixels[size_t((v + 2) * 5 + u + 2)]);
            }
        // Everything beyond the bitmap reads outside the source and keeps the dial.
        EXPECT_EQ(target.pixels, expected.pixels);
    }
}

TEST(BmpRotate, TipOfATwelveOClockHandPointsToThreeAfterAQuarterTurn)
{
    PixelBuffer hand(5, 5, kWhite);
    const uint32_t tip = rgb(200, 0, 0);
    hand.set(2, 0, tip);
    PixelBuffer target = dialTarget();
    bmp_rotate(hand, target, 3.14159265f / 2);

    EXPECT_EQ(target.get(6 + 3 + 2, 4 + 1), tip);
    EXPECT_EQ(std::count(target.pixels.begin(), target.pixels.end(), tip), 1);
}

TEST(BmpRotate, PureWhiteIsTransparentWhateverItsAlpha)
{
    PixelBuffer source = numberedSource();
    source.set(2, 2, kWhite);
    source.set(3, 2, 0x00FFFFFFu);
    source.set(1, 2, rgb(255, 255, 254)); // not quite white, so drawn
    PixelBuffer target = dialTarget();
    bmp_rotate(source, target, 0.0f);

    EXPECT_EQ(target.get(9, 5), kDial);
    EXPECT_EQ(target.get(10, 5), kDial);
    EXPECT_EQ(target.get(8, 5), rgb(255, 255, 254));

    PixelBuffer allWhite(5, 5, kWhite);
    PixelBuffer untouched = dialTarget();
    bmp_rotate(allWhite, untouched, 1.0f);
    EXPECT_EQ(untouched.pixels, dialTarget().pixels);
}

TEST(BmpRotate, CentreColumnUsesTheFixedQuarterAngle)
{
    // The arctangent would give no number at all at (0, 0), where j / i is 0 / 0.
    for (int16_t j : { 0, 1, 264 }) {
        SCOPED_TRACE(j);
        EXPECT_EQ(rotationAngle(0, j), 1.5707964f);
    }
    EXPECT_EQ(rotationAngle(3, 3), 0.78539819f);
    EXPECT_EQ(rotationAngle(264, 0), 0.0f);
}

TEST(BmpRotate, ColumnZeroOfATurnedBitmapSamplesTheTurnedSource)
{
    // On a turned bitmap the column i = 0 turns back by theta from straight down.
    PixelBuffer source = numberedSource();
    PixelBuffer target = dialTarget();
    bmp_rotate(source, target, 0.3f);
    EXPECT_EQ(target.get(9, 5), source.get(2, 2));
    // (0, 2) at theta 0.3: a - theta = 1.2708, so d = round(2 cos) = 1 and e = round(2 sin) = 2.
    EXPECT_EQ(target.get(9, 7), source.get(3, 4));
}

TEST(BmpRotate, TargetSmallerThanThePlotIsClippedAndEmptyPicturesDrawNothing)
{
    const PixelBuffer source = numberedSource();
    // Targets too small for the plot: what lands inside is drawn as the literal loop draws it
    // and the rest is dropped; a 3 x 3 target lies wholly outside the plot and gets no pixel.
    struct Row
    {
        int width, height;
        int drawnPixels;
    };
    for (const Row &row : { Row { 3, 3, 0 }, Row { 5, 5, 7 }, Row { 8, 6, 13 } }) {
        SCOPED_TRACE(testing::Message() << row.width << " x " << row.height);
        PixelBuffer fast(row.width, row.height, kDial);
        PixelBuffer literal(row.width, row.height, kDial);
        bmp_rotate(source, fast, 0.5f);
        bmpRotateLiteral(source, literal, 0.5f);
        EXPECT_EQ(fast.pixels, literal.pixels);
        EXPECT_EQ(std::count_if(fast.pixels.begin(), fast.pixels.end(),
                      [](uint32_t pixel) { return pixel != kDial; }),
            row.drawnPixels);
    }

    PixelBuffer empty;
    PixelBuffer target = dialTarget();
    bmp_rotate(empty, target, 0.5f);
    EXPECT_EQ(target.pixels, dialTarget().pixels);
    bmp_rotate(source, empty, 0.5f);
    EXPECT_TRUE(empty.pixels.empty());
}

TEST(BmpRotate, MatchesTheLiteralLoopOnTheRealSizes)
{
    // Hands with a pattern in every pixel, white patches and a white border, turned to angles
    // from all four quarters and past one turn; the table and the skipped rings must change
    // nothing.
    auto hand = [](int width, int height) {
        PixelBuffer bitmap(width, height, kWhite);
        for (int y = 1; y < height - 1; ++y)
            for (int x = 1; x < width - 1; ++x)
                if ((x * 7 + y * 3) % 11 != 0)
                    bitmap.set(x, y, rgb(x * 4, y, (x * y) & 0xFF));
        return bitmap;
    };
    const PixelBuffer hourHand = hand(55, 234);
    const PixelBuffer minuteHand = hand(36, 463);
    for (float theta : { 0.0f, 0.10466667f, 1.57f, 2.5f, 3.14f, 4.2f, 6.28f, 9.4f, 12.56f }) {
        SCOPED_TRACE(theta);
        for (const PixelBuffer *source : { &hourHand, &minuteHand }) {
            PixelBuffer fast(529, 517, kDial);
            PixelBuffer literal(529, 517, kDial);
            bmp_rotate(*source, fast, theta);
            bmpRotateLiteral(*source, literal, theta);
            EXPECT_EQ(fast.pixels, literal.pixels);
        }
    }
}
