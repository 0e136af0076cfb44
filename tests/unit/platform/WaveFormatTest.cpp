#include "WaveFormat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

void put32(std::vector<uint8_t> &out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void put16(std::vector<uint8_t> &out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void putTag(std::vector<uint8_t> &out, const char *tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

// A mono 8-bit wave of 22050 bytes a second with the "fact" chunk the built-in sounds carry.
std::vector<uint8_t> wave(uint32_t dataBytes, uint32_t byteRate = 22050)
{
    std::vector<uint8_t> out;
    putTag(out, "RIFF");
    put32(out, 48 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, byteRate);
    put32(out, byteRate);
    put16(out, 1);
    put16(out, 8);
    putTag(out, "fact");
    put32(out, 4);
    put32(out, dataBytes);
    putTag(out, "data");
    put32(out, dataBytes);
    out.insert(out.end(), dataBytes, 0x80);
    return out;
}

} // namespace

TEST(WaveFormat, DurationIsTheDataBytesOverTheByteRate)
{
    const std::vector<uint8_t> twoSeconds = wave(44100);
    EXPECT_EQ(twoSeconds.size(), 56u + 44100u);
    EXPECT_EQ(waveDurationMs(twoSeconds.data(), twoSeconds.size()), 2000);

    const std::vector<uint8_t> quarter = wave(11025, 44100);
    EXPECT_EQ(waveDurationMs(quarter.data(), quarter.size()), 250);
}

TEST(WaveFormat, ABrokenHeaderHasNoDuration)
{
    std::vector<uint8_t> zeroRate = wave(100, 0);
    std::vector<uint8_t> notRiff = wave(100);
    std::memcpy(notRiff.data(), "RIFX", 4);
    std::vector<uint8_t> truncatedHeader = wave(100);
    truncatedHeader.resize(30);

    for (const auto &bytes : { zeroRate, notRiff, truncatedHeader }) {
        EXPECT_EQ(waveDurationMs(bytes.data(), bytes.size()), std::nullopt);
    }
    EXPECT_EQ(waveDurationMs(nullptr, 0), std::nullopt);
}

TEST(WaveFormat, ATruncatedDataChunkCountsOnlyTheBytesThere)
{
    std::vector<uint8_t> bytes = wave(22050);
    bytes.resize(56 + 11025);
    EXPECT_EQ(waveDurationMs(bytes.data(), bytes.size()), 500);
}
