#include "Resources.h"

#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

// This test links no resource library, so every lookup misses.
TEST(Resources, AMissingOrForeignResourceIsEmpty)
{
    EXPECT_TRUE(loadResource(1, "SOUND").empty());
    EXPECT_TRUE(loadResource(16, "WAVE").empty());
    EXPECT_TRUE(loadResource(0, "").empty());
    EXPECT_TRUE(loadPicture("background").isNull());
}

TEST(Resources, TheTrayIconFallsBackToOneDrawnInCode)
{
    const QIcon icon = trayIconPicture();
    ASSERT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.pixmap(32, 32).toImage().isNull());
}
