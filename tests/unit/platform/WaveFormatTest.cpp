/*
 * Checks the playing time worked out from the bytes of a wave file held in memory. The tests build
 * waves with a chosen data size and byte rate, then damage or shorten some of them.
 */
#include "WaveFormat.h"

#include "RiffWave.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A mono 8-bit wave of 22050 bytes a second with the "fact" chunk the built-in sounds carry.
std::vector<uint8_t> wave(uint32_t dataBytes, uint32_t byteRate = 22050)
{
    return riffWave(std::vector<uint8_t>(dataBytes, 0x80), byteRate);
}

} // namespace

TEST(WaveFormat, DurationIsTheDataBytesOverTheByteRate)
{
    const std::vector<uint8_t> twoSeconds = wave(44100);
    EXPECT_EQ(twoSeconds.size(), 56u + 44100u);
    EXPECT_EQ(waveDurationMs(twoSeconds.data(), twoSeconds.size()), 2000);

    // 11025 bytes at 44100 a second last a quarter of a second.
    const std::vector<uint8_t> quarter = wave(11025, 44100);
    EXPECT_EQ(waveDurationMs(quarter.data(), quarter.size()), 250);
}

TEST(WaveFormat, ABrokenHeaderHasNoDuration)
{
    std::vector<uint8_t> zeroRate = wave(100, 0);
    std::vector<uint8_t> notRiff = wave(100);
    std::memcpy(notRiff.data(), "RIFX", 4);
    std::vector<uint8_t> truncatedHeader = wave(100);
    // 30 bytes end inside the 56 that come before the data.
    truncatedHeader.resize(30);

    for (const auto &bytes : { zeroRate, notRiff, truncatedHeader }) {
        EXPECT_EQ(waveDurationMs(bytes.data(), bytes.size()), std::nullopt);
    }
    EXPECT_EQ(waveDurationMs(nullptr, 0), std::nullopt);
}

TEST(WaveFormat, ATruncatedDataChunkCountsOnlyTheBytesThere)
{
    std::vector<uint8_t> bytes = wave(22050);
    // The header still announces 22050 bytes, but 11025 are left, and 11025 / 22050 of a second is
    // 500 ms.
    bytes.resize(56 + 11025);
    EXPECT_EQ(waveDurationMs(bytes.data(), bytes.size()), 500);
}
