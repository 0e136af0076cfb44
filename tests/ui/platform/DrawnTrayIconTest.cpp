#include "Resources.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

// This test links no picture library, as a build without the pictures: the icon is drawn.
TEST(Resources, TheTrayIconFallsBackToADialDrawnInCode)
{
    EXPECT_TRUE(loadPicture("trayicon").isNull());
    const QImage icon = trayIconPicture().pixmap(32, 32).toImage();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the corners stay clear";
    EXPECT_EQ(QColor(icon.pixel(16, 10)), QColor(Qt::white)) << "the hour hand";
    EXPECT_EQ(QColor(icon.pixel(8, 24)), QColor(Qt::black)) << "the dial";
    const QColor ring = QColor(icon.pixel(16, 3));
    EXPECT_GT(ring.red(), 0x60);
    EXPECT_LT(ring.green(), 0x20);
}
