/*
 * Tables of levels drive three functions: darkerLevel and lighterLevel give the next level for a
 * key press, and drawnGrey gives the grey to paint. A level may lie outside 0 to 255, and only
 * drawnGrey brings it back.
 */
#include "DotLevel.h"

#include <gtest/gtest.h>

TEST(DotLevel, KeysStepByFiftyWithStrictBoundsAndNoClamp)
{
    struct Row
    {
        const char *name;
        int16_t level, darker, lighter;
    };
    // The bound is tested before the step: 199 is below 200, so it goes up to 249, and 30 is above
    // 0, so it goes down to -20.
    const Row rows[] = {
        { "start level", 0, 0, 50 },
        { "one step up", 50, 0, 100 },
        { "top of the key range", 200, 150, 200 },
        { "just below the top", 199, 149, 249 },
        { "hand-edited 30", 30, -20, 80 },
        { "hand-edited negative", -20, -20, 30 },
        { "hand-edited 300", 300, 250, 300 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(darkerLevel(row.level), row.darker);
        EXPECT_EQ(lighterLevel(row.level), row.lighter);
    }
}

TEST(DotLevel, DrawnGreyClampsToTheByteRange)
{
    struct Row
    {
        const char *name;
        int16_t level;
        int grey;
    };
    const Row rows[] = {
        { "black", 0, 0 },
        { "a key level", 150, 150 },
        { "top of the byte", 255, 255 },
        { "hand-edited 300", 300, 255 },
        { "hand-edited negative", -20, 0 },
        { "extreme", -32768, 0 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(drawnGrey(row.level), row.grey);
    }
}
