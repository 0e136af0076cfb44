#include "TrayIconRecord.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

uint32_t readWord(const std::array<uint8_t, 88> &bytes, size_t offset)
{
    return static_cast<uint32_t>(bytes[offset]) | (static_cast<uint32_t>(bytes[offset + 1]) << 8)
        | (static_cast<uint32_t>(bytes[offset + 2]) << 16)
        | (static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

} // namespace

TEST(TrayIconRecord, LaysOutEveryFieldAtItsOffset)
{
    const auto bytes = toBytes(makeTrayIcon(0x01020304u, 0x0A0B0C0Du));

    EXPECT_EQ(readWord(bytes, 0), 88u);
    EXPECT_EQ(readWord(bytes, 4), 0x01020304u);
    EXPECT_EQ(readWord(bytes, 8), 1u);
    EXPECT_EQ(readWord(bytes, 12), 7u);
    EXPECT_EQ(readWord(bytes, 16), 512u);
    EXPECT_EQ(readWord(bytes, 20), 0x0A0B0C0Du);
    // Little-endian: the low byte of the window handle comes first.
    EXPECT_EQ(bytes[4], 0x04);
}

TEST(TrayIconRecord, TipIsTheTextANulAndBlanksToTheEndOfTheField)
{
    const auto bytes = toBytes(makeTrayIcon(1, 1));
    const char *tip = "Right Click For Popup";
    ASSERT_EQ(std::strlen(tip), 21u);
    EXPECT_EQ(std::memcmp(bytes.data() + 24, tip, 21), 0);
    EXPECT_EQ(bytes[24 + 21], 0);
    for (size_t offset = 24 + 22; offset < 88; ++offset) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(bytes[offset], ' ');
    }
    EXPECT_EQ(tipText(makeTrayIcon(1, 1)), tip);
}
