#include "TrayIconRecord.h"

#include <gtest/gtest.h>

#include <string>

// The record's fields; how a record lays out in its 88 bytes is NotifyIconDataTest's matter.
TEST(TrayIconRecord, CarriesTheWindowTheIconTheMouseMessageAndTheTip)
{
    const NOTIFYICONDATA record = makeTrayIcon(0x01020304u, 0x0A0B0C0Du);

    EXPECT_EQ(record.cbSize, 88u);
    EXPECT_EQ(record.hWnd, 0x01020304u);
    EXPECT_EQ(record.uID, 1u);
    EXPECT_EQ(record.uFlags, NIF_MESSAGE | NIF_ICON | NIF_TIP);
    EXPECT_EQ(record.uCallbackMessage, WM_MOUSEMOVE);
    EXPECT_EQ(record.hIcon, 0x0A0B0C0Du);
    // The text, a NUL, and blanks to the end of the field.
    const std::string tip = "Right Click For Popup";
    EXPECT_EQ(std::string(record.szTip.data(), record.szTip.size()),
        tip + std::string(1, '\0') + std::string(64 - tip.size() - 1, ' '));
    EXPECT_EQ(tipText(record), tip);
}
