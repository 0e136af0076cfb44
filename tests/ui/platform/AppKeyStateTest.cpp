/*
 * Sends key events to a plain widget and reads them back through AppKeyState, which sees them
 * without being connected to that widget.
 */
#include "AppKeyState.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

TEST(AppKeyState, APressInAProgramWindowIsLatchedUntilThatKeysQuery)
{
    AppKeyState keys;
    QWidget window;

    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(keys.GetAsyncKeyState(VK_F2), 0);
    EXPECT_EQ(keys.GetAsyncKeyState(VK_F1), 1);
    EXPECT_EQ(keys.GetAsyncKeyState(VK_F1), 0);

    QTest::keyPress(&window, Qt::Key_F2);
    // The high bit says the key is down, the low bit that it was pressed since its last query; the
    // cast keeps 0x8001 from reading as negative.
    EXPECT_EQ(static_cast<uint16_t>(keys.GetAsyncKeyState(VK_F2)), 0x8001);
    EXPECT_EQ(static_cast<uint16_t>(keys.GetAsyncKeyState(VK_F2)), 0x8000);
    QTest::keyRelease(&window, Qt::Key_F2);
    EXPECT_EQ(keys.GetAsyncKeyState(VK_F2), 0);

    QTest::keyClick(&window, Qt::Key_F3);
    // 0x72 is F3, which is not followed.
    EXPECT_EQ(keys.GetAsyncKeyState(0x72), 0);
}
