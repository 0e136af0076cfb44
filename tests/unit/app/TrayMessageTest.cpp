#include "TrayMessage.h"

#include <gtest/gtest.h>

TEST(TrayMessage, NumberIsTheXCoordinateInPixelsRounded)
{
    struct Row
    {
        float xTwips;
        int twipsPerPixel;
        int message;
    };
    const Row rows[] = {
        { 512 * 15.0f, 15, 512 },
        { 515 * 15.0f, 15, 515 },
        { 517 * 12.0f, 12, 517 },
        // A coordinate between two pixels rounds to the nearer, a half to the even one.
        { 515 * 15.0f + 7.5f, 15, 516 },
        { 514 * 15.0f + 7.5f, 15, 514 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.xTwips);
        EXPECT_EQ(trayMessageNumber(row.xTwips, row.twipsPerPixel), row.message);
    }
}
