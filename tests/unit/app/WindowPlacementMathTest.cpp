#include "WindowPlacementMath.h"

#include <gtest/gtest.h>

TEST(WindowPlacementMath, PutsTheWindowAtTheRightEdgeAndAboveTheBottom)
{
    struct Row
    {
        const char *name;
        int screenWidth, screenHeight;
        int left, top;
    };
    const Row rows[] = {
        // 1920 x 1080 pixels: 1071 x 863 pixels of window, 50 pixels above the bottom edge.
        { "full HD", 28800, 16200, 12735, 2505 },
        { "exactly the window's width", 16065, 20000, 0, 6305 },
        // A screen smaller than the window: the edges go past the screen's left and top.
        { "800 x 600", 12000, 9000, -4065, -4695 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const TwipsPosition position
            = startPosition(row.screenWidth, row.screenHeight, 16065, 12945);
        EXPECT_EQ(position.left, row.left);
        EXPECT_EQ(position.top, row.top);
    }
}
