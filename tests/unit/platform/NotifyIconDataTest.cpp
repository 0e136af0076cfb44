/*
 * Checks that a tray icon record becomes 88 bytes, with each 32-bit field little-endian at a fixed
 * offset and the tip text from byte 24 on. Both tests start from the same filled record, so the
 * layout and the reading back of the tip are judged on one text.
 */
#include "NotifyIconData.h"

#include "LittleEndian.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

NOTIFYICONDATA trayIconRecord()
{
    NOTIFYICONDATA record;
    record.hWnd = 0x01020304;
    record.uID = 1;
    record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record.uCallbackMessage = WM_MOUSEMOVE;
    record.hIcon = 0xA0B0C0D0;
    record.szTip.fill(' ');
    const char tip[] = "Right Click For Popup";
    // The fill has to come first: the copy then sets the 21 characters and the NUL at 0 to 21 and
    // leaves blanks in 22 to 63.
    std::memcpy(record.szTip.data(), tip, sizeof(tip)); // with its NUL
    return record;
}

} // namespace

TEST(NotifyIconData, FilledRecordLaysOutEightyEightBytesLittleEndian)
{
    const std::array<uint8_t, 88> bytes = toBytes(trayIconRecord());

    EXPECT_EQ(readLittle32(bytes, 0), 88u);
    EXPECT_EQ(bytes[4], 0x04);
    EXPECT_EQ(bytes[7], 0x01);
    EXPECT_EQ(readLittle32(bytes, 4), 0x01020304u);
    EXPECT_EQ(readLittle32(bytes, 8), 1u);
    EXPECT_EQ(readLittle32(bytes, 12), 7u);
    EXPECT_EQ(readLittle32(bytes, 16), 512u);
    EXPECT_EQ(readLittle32(bytes, 20), 0xA0B0C0D0u);

    const std::string tip = "Right Click For Popup";
    EXPECT_EQ(std::string(bytes.begin() + 24, bytes.begin() + 24 + 21), tip);
    // The NUL follows the 21 characters, at 24 + 21 = 45.
    EXPECT_EQ(bytes[45], 0);
    for (size_t offset = 46; offset < 88; ++offset) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(bytes[offset], 0x20);
    }
}

TEST(NotifyIconData, TipTextEndsAtTheFirstNulOrTheFieldsEnd)
{
    EXPECT_EQ(tipText(trayIconRecord()), "Right Click For Popup");

    NOTIFYICONDATA full;
    full.szTip.fill('x');
    EXPECT_EQ(tipText(full), std::string(64, 'x'));

    EXPECT_EQ(tipText(NOTIFYICONDATA {}), "");
}
